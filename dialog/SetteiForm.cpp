// The settings dialog: loads the stored settings into its controls, saves them on OK.
#include "dialog/SetteiForm.h"

#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/UserDataFolder.h"
#include "dialog/WindowsFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <system_error>

namespace mironea::settings {

namespace fs = std::filesystem;

namespace {

// The link's colour while the pointer is away from it; Olive is its colour while the pointer is on
// it.
const QColor Green(0, 128, 0);
const QColor Olive(128, 128, 0);

// The same file name is used for the seed copy in the program folder and the user's copy in the
// user data folder.
const char* const TuikaFileName = "追加する言葉.txt";

// Only WindowText changes, for every colour group, which is enough for the link label.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The error_code overload makes a path that cannot be examined read as false instead of throwing.
bool IsFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// A release of the left button inside the widget, as a click is.
bool IsClickOn(QWidget* widget, QEvent* event)
{
    // Only reached for MouseButtonRelease, so the cast fits; the position check means a press
    // dragged off the label and released outside does not count.
    auto* mouse = static_cast<QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

} // namespace

TMRNSetteiForm::TMRNSetteiForm(DialogServices& services, DialogFolders folders)
    : services_(services)
    , folders_(std::move(folders))
{
    // Controls must exist before handlers are connected to them and before FormCreate relabels
    // one.
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

void TMRNSetteiForm::ConnectHandlers()
{
    // idToggled fires for the button being unchecked as well; passing on only the checked one
    // calls the handler once per change.
    connect(BGMItems, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            RadioGroupBGMClick(id);
    });
    connect(BtnMusicName, &QPushButton::clicked, this, [this] { BtnMusicNameClick(); });
    connect(BtnMusicFolda, &QPushButton::clicked, this, [this] { BtnMusicFoldaClick(); });
    connect(BtnFont, &QPushButton::clicked, this, [this] { BtnFontClick(); });
    connect(BtnAddWord, &QPushButton::clicked, this, [this] { BtnAddWordClick(); });
    connect(BtnHelp, &QPushButton::clicked, this, [this] { BtnHelpClick(); });
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancelClick(); });
    connect(CheckBoxPassWord, &QCheckBox::toggled, this, [this](bool ticked) { CheckBoxPassWordClick(ticked); });
    connect(EditPassWord, &QLineEdit::textChanged, this, [this](const QString& text) { EditPassWordChange(text); });
    connect(BtnPassWord, &QPushButton::clicked, this, [this] { BtnPassWordClick(); });
    // QLabel has no click signal, so hover and click arrive through eventFilter.
    LblURL->installEventFilter(this);
    ConnectIdleStartRow();
}

void TMRNSetteiForm::FormCreate()
{
    LblPassWord->setText("パスワード\n(半角英数文字)");
    LblPassWord->adjustSize();
}

void TMRNSetteiForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // shown_ makes the stored settings load on the first show only, so hiding and showing again
    // keeps what the user changed.
    if (!shown_) {
        shown_ = true;
        FormShow();
        LoadIdleStart();
    }
}

// Nothing may close the window while the folder check runs inside one of its handlers.
void TMRNSetteiForm::closeEvent(QCloseEvent* event)
{
    if (checkingFolder_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TMRNSetteiForm::FormShow()
{
    // With nothing readable stored, the controls keep the defaults CreateControls gave them.
    auto stored = ReadDialogSettings(folders_.UserDataFolder);
    if (!stored)
        return;
    const DialogSettings& values = stored->Values;
    // IsLoading stays true while stored values are pushed in, during which the controls' signals
    // run the connected handlers; it is cleared at the end.
    IsLoading = true;
    TrackBarSpeed->setValue(values.Speed);
    SelectItem(KaitoModeItems, values.KaitoMode);
    CheckBoxYusen->setChecked(values.TuikaYusen);
    ShowFont(values.FontName, values.FontStyle);
    // A stored music path that is no longer a regular file is dropped, so both the label and a
    // later save hold an empty name.
    SelectedMusicName = IsFile(values.MusicName) ? values.MusicName : std::string();
    LblMusicName->setText(QString::fromStdString(fs::path(SelectedMusicName).filename().string()));
    LblMusicName->adjustSize();
    SelectedMusicFolda = IsFolder(values.MusicFolda) ? values.MusicFolda : std::string();
    LblMusicFolda->setText(ShortFoldaText(QString::fromStdString(SelectedMusicFolda)));
    LblMusicFolda->adjustSize();
    SelectItem(BGMItems, values.BGMMode);
    const int mode = BGMItems->checkedId();
    // Mode 1 needs a file and mode 2 a folder; for example, a stored mode 2 whose folder was
    // removed falls back to mode 0.
    if ((mode == 1 && SelectedMusicName.empty()) || (mode == 2 && SelectedMusicFolda.empty()))
        BGMItems->button(0)->setChecked(true);
    // A negative count read from the file counts as no registered password.
    registeredChrCount_ = std::max(stored->ChrCount, 0);
    PassWordChrCount = registeredChrCount_;
    // The box shows one asterisk per registered character, never the password: a count of 5 shows
    // "*****".
    if (registeredChrCount_ > 0)
        EditPassWord->setText(QString(registeredChrCount_, '*'));
    CheckBoxPassWord->setChecked(values.PassWordUse);
    IsLoading = false;
}

// A stored value below -1 selects no item, one above the last selects the last.
void TMRNSetteiForm::SelectItem(QButtonGroup* items, int value)
{
    // With three items last is 2, so a stored 7 selects item 2 and a stored -5 becomes -1.
    const int last = static_cast<int>(items->buttons().size()) - 1;
    value = std::clamp(value, -1, last);
    if (value >= 0) {
        items->button(value)->setChecked(true);
        return;
    }
    // An exclusive group will not let its checked button be unchecked, so exclusivity is turned
    // off while every item is cleared.
    items->setExclusive(false);
    for (QAbstractButton* item : items->buttons())
        item->setChecked(false);
    items->setExclusive(true);
}

void TMRNSetteiForm::ShowFont(const std::string& faceName, std::uint8_t style)
{
    fontName_ = faceName;
    // Only the bits in StyleMask are kept; fontStyle_ is what OK saves.
    fontStyle_ = style & gfx::StyleMask;
    LblFontName->setFont(WindowsFont(faceName, 13, fontStyle_));
    LblFontName->setText("設定書体:" + FaceLabel(faceName));
    LblFontName->adjustSize();
}

void TMRNSetteiForm::BtnFontClick()
{
    // A cancelled picker leaves the shown font unchanged.
    if (auto chosen = services_.ChooseFont(this))
        ShowFont(chosen->FaceName, chosen->Style);
}

void TMRNSetteiForm::BtnAddWordClick()
{
    const fs::path userFile = folders_.UserDataFolder / TuikaFileName;
    const fs::path seed = folders_.ProgramFolder / TuikaFileName;
    // The folder is created first so that the copy below has a place to land.
    if (!IsFolder(folders_.UserDataFolder))
        CreateUserDataFolder(folders_.UserDataFolder, nullptr);
    // An existing user copy is kept; the seed is copied only when the user file is missing, and
    // with neither present the message is shown and nothing opens.
    if (!IsFile(userFile) && IsFile(seed)) {
        std::error_code ignored; // a failed copy shows up as a file that cannot be opened
        fs::copy_file(seed, userFile, fs::copy_options::none, ignored);
    } else if (!IsFile(userFile)) {
        ShowMessage("「追加する言葉.txt」を開けませんでした。");
        return;
    }
    OpenTuikaFile();
}

// A missing file is said at once; whether xdg-open could open one is known only once it ends.
void TMRNSetteiForm::OpenTuikaFile()
{
    const fs::path userFile = folders_.UserDataFolder / TuikaFileName;
    const QString message = "「追加する言葉.txt」を開けませんでした。\rドキュメントフォルダーの「Kuorte」-「MironeaData」"
                            "フォルダー内の\r「追加する言葉.txt」を開いてください。";
    // Checked again because the copy above may have failed silently.
    if (IsFile(userFile))
        OpenOrSay(userFile.string(), message);
    else
        ShowMessage(message);
}

void TMRNSetteiForm::BtnHelpClick()
{
    const fs::path readMe = folders_.ProgramFolder / "MironeaData" / "ReadMe.txt";
    const QString message = "「ReadMe.txt」を開けませんでした。";
    if (IsFile(readMe))
        OpenOrSay(readMe.string(), message);
    else
        ShowMessage(message);
}

void TMRNSetteiForm::LblURLClick()
{
    OpenOrSay(LblURL->text().toStdString(), "作者サイトへの接続に失敗しました。");
}

void TMRNSetteiForm::OpenOrSay(const std::string& target, const QString& failureMessage)
{
    // The failure callback runs later, when the open attempt ends; it captures this and its own
    // copy of the message.
    services_.OpenWithDesktop(this, target, [this, failureMessage] { ShowMessage(failureMessage); });
}

void TMRNSetteiForm::LblURLMouseMove()
{
    SetTextColour(LblURL, Olive);
}

void TMRNSetteiForm::FormMouseMove()
{
    SetTextColour(LblURL, Green);
}

// The link is olive while the pointer is on it and green again once it leaves; the hand
// pointer comes with the label itself.
bool TMRNSetteiForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LblURL) {
        // Entering and each move over the label turn it olive; leaving turns it green.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            LblURLMouseMove();
        else if (event->type() == QEvent::Leave)
            FormMouseMove();
        else if (event->type() == QEvent::MouseButtonRelease && IsClickOn(LblURL, event))
            LblURLClick();
    }
    // The event is not consumed, so the label still receives it.
    return QDialog::eventFilter(watched, event);
}

void TMRNSetteiForm::BtnOKClick()
{
    // When TypedPasswordSettled() is false, nothing is saved and the dialog stays open.
    if (!TypedPasswordSettled())
        return;
    DialogSettings settings;
    settings.Speed = TrackBarSpeed->value();
    // checkedId() is -1 when no item is checked, and that -1 is saved as it is.
    settings.KaitoMode = KaitoModeItems->checkedId();
    settings.TuikaYusen = CheckBoxYusen->isChecked();
    settings.FontName = fontName_;
    settings.FontStyle = fontStyle_;
    settings.BGMMode = BGMItems->checkedId();
    settings.MusicName = SelectedMusicName;
    settings.MusicFolda = SelectedMusicFolda;
    settings.PassWordUse = CheckBoxPassWord->isChecked();
    std::string error;
    // On failure the dialog stays open, and the error text follows the message after a \r line
    // break.
    if (!SaveDialogSettings(folders_.UserDataFolder, settings, &error)) {
        ShowMessage("設定を保存できませんでした。\r" + QString::fromStdString(error));
        return;
    }
    // The idle-start settings are saved after the main ones; if this step fails, the main settings
    // are already written and the dialog stays open.
    if (!SaveIdleStart())
        return;
    accept();
}

void TMRNSetteiForm::BtnCancelClick()
{
    reject();
}

void TMRNSetteiForm::ShowMessage(const QString& text)
{
    services_.ShowMessage(this, text);
}

} // namespace mironea::settings
