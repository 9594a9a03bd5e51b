// The dialog's row for starting by itself: the tick that runs mironea-idle with the session, the
// wait time, a notice when the desktop blanks the screen sooner, and the way into xscreensaver.
#include "dialog/AutostartEntry.h"
#include "dialog/DesktopBlankDelay.h"
#include "dialog/SetteiForm.h"
#include "dialog/WindowsFont.h"
#include "screensaver/settings/IdleProgram.h"
#include "screensaver/settings/IdleStartSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>

namespace mironea::settings {

namespace {

const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// Long enough for a slow disk, short enough that a hung program does not hold the dialog.
constexpr int XscreensaverSetupMilliseconds = 30000;

QFont RowFont(int pixelSize)
{
    return WindowsFont("ＭＳ Ｐゴシック", pixelSize, gfx::StyleBold);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QString Duration(int seconds)
{
    return seconds % 60 == 0 ? QString("%1分").arg(seconds / 60) : QString("%1秒").arg(seconds);
}

} // namespace

void TMRNSetteiForm::CreateIdleStartRow()
{
    CheckBoxIdleStart = new QCheckBox("コンピューターを使っていないときに起動する", this);
    CheckBoxIdleStart->setFont(RowFont(13));
    CheckBoxIdleStart->setGeometry(8, IdleStartRowTop + 6, 290, 21);

    LblWaitMinutes = new QLabel("待ち時間", this);
    LblWaitMinutes->setFont(RowFont(13));
    SetTextColour(LblWaitMinutes, Green);
    LblWaitMinutes->move(304, IdleStartRowTop + 10);
    LblWaitMinutes->adjustSize();

    SpinEditWaitMinutes = new QSpinBox(this);
    SpinEditWaitMinutes->setFont(RowFont(13));
    SpinEditWaitMinutes->setGeometry(364, IdleStartRowTop + 5, 72, 23);
    SpinEditWaitMinutes->setRange(ShortestIdleWaitMinutes, LongestIdleWaitMinutes);
    SpinEditWaitMinutes->setSuffix(" 分");
    SpinEditWaitMinutes->setValue(keys::IdleStartWaitMinutes.Default);
    SpinEditWaitMinutes->setEnabled(false);

    BtnXscreensaver = new QPushButton("xscreensaverで使う", this);
    BtnXscreensaver->setFont(RowFont(13));
    BtnXscreensaver->setGeometry(8, IdleStartRowTop + 33, 137, 25);
    BtnXscreensaver->setAutoDefault(false);
    BtnXscreensaver->setVisible(!QStandardPaths::findExecutable("xscreensaver").isEmpty());

    LblBlankNotice = new QLabel(this);
    LblBlankNotice->setFont(RowFont(12));
    SetTextColour(LblBlankNotice, Red);
    LblBlankNotice->move(160, IdleStartRowTop + 38);
    LblBlankNotice->hide();
}

void TMRNSetteiForm::ConnectIdleStartRow()
{
    connect(CheckBoxIdleStart, &QCheckBox::toggled, this, [this](bool ticked) {
        SpinEditWaitMinutes->setEnabled(ticked);
        ShowBlankNotice();
    });
    connect(SpinEditWaitMinutes, &QSpinBox::valueChanged, this, [this] { ShowBlankNotice(); });
    connect(BtnXscreensaver, &QPushButton::clicked, this, [this] { BtnXscreensaverClick(); });
}

void TMRNSetteiForm::LoadIdleStart()
{
    blankSeconds_ = DesktopBlankSeconds();
    const IdleStartSettings stored = ReadIdleStartSettings(folders_.UserDataFolder);
    SpinEditWaitMinutes->setValue(stored.WaitMinutes);
    CheckBoxIdleStart->setChecked(stored.Enabled);
    ShowBlankNotice();
}

// A wait that the desktop's own blanking reaches first would start the scene behind a black screen.
void TMRNSetteiForm::ShowBlankNotice()
{
    const bool late = blankSeconds_ && SpinEditWaitMinutes->value() * 60 >= *blankSeconds_;
    if (late) {
        LblBlankNotice->setText("画面は" + Duration(*blankSeconds_) + "で暗くなります（待ち時間をそれより短く）");
        LblBlankNotice->adjustSize();
    }
    LblBlankNotice->setVisible(late && CheckBoxIdleStart->isChecked());
}

// Ticked: the autostart entry, and mironea-idle at once. Unticked after it was on: neither; a
// mironea-idle that the user runs by hand is left alone while the row stays off. "Settei.ini" is
// written only for a change, so that a dialog that never touched the row leaves it as it was.
bool TMRNSetteiForm::SaveIdleStart()
{
    const IdleStartSettings settings{CheckBoxIdleStart->isChecked(), SpinEditWaitMinutes->value()};
    const std::filesystem::path entry = AutostartEntryFile();
    const IdleStartSettings stored = ReadIdleStartSettings(folders_.UserDataFolder);
    const bool changed = stored.Enabled != settings.Enabled || stored.WaitMinutes != settings.WaitMinutes;
    std::string error;
    bool saved = !changed || SaveIdleStartSettings(folders_.UserDataFolder, settings, &error);
    if (saved && settings.Enabled)
        saved = WriteAutostartEntry(entry, folders_.ProgramFolder / IdleProgramName, &error)
            && (RunningIdleProgram() || StartIdleProgram(folders_.ProgramFolder, &error));
    else if (saved && (stored.Enabled || std::filesystem::exists(entry)))
        saved = RemoveAutostartEntry(entry, &error) && EndIdleProgram(&error);
    if (!saved)
        ShowMessage("自動起動を設定できませんでした。\r" + QString::fromStdString(error));
    return saved;
}

void TMRNSetteiForm::BtnXscreensaverClick()
{
    QProcess setup;
    setup.setProcessChannelMode(QProcess::MergedChannels);
    setup.start(QString::fromStdString((folders_.ProgramFolder / IdleProgramName).string()), {"--xscreensaver"});
    if (!setup.waitForFinished(XscreensaverSetupMilliseconds)) {
        setup.kill();
        setup.waitForFinished();
        ShowMessage("xscreensaver の設定を変えられませんでした。\r" + setup.errorString());
        return;
    }
    ShowMessage(QString::fromUtf8(setup.readAll()).trimmed());
}

} // namespace mironea::settings
