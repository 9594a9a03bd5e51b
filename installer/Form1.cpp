// The setup program's only window: a greeting, "インストール" and "キャンセル".
#include "installer/Form1.h"

#include "installer/Install.h"
#include "installer/Messages.h"
#include "platform/folders/Folders.h"

#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace mironea::installer {

namespace {

constexpr int ClientWidth = 326;
constexpr int ClientHeight = 176;
const QColor Blue(0, 0, 255);
const QColor Green(0, 128, 0);

// The faces the window was drawn with on Windows, and the installed fonts that stand in for them.
void UseInstalledFaces()
{
    // Registered before any font is made, so every later font asking for these faces gets the
    // substitute.
    QFont::insertSubstitution("ＭＳ Ｐゴシック", "IPAPGothic");
    QFont::insertSubstitution("Tahoma", "DejaVu Sans");
}

// Sizes are in pixels, so text keeps to the fixed pixel layout whatever the screen's DPI.
QFont PixelFont(const char* family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPushButton* MakeButton(QWidget* parent, const char* text, int left)
{
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    // Both buttons share this row and size; only the left edge differs, 48 and 192.
    button->setGeometry(left, 112, 81, 33);
    button->setFont(PixelFont("ＭＳ Ｐゴシック", 13, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Green);
    button->setPalette(palette);
    return button;
}

} // namespace

// Builds every widget before FormCreate runs, because FormCreate writes into Label1.
TForm1::TForm1(std::string distributionFolder, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , installerFolder_(std::move(distributionFolder))
{
    UseInstalledFaces();
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8("Mironeaのセットアップ"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(PixelFont("Tahoma", 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Blue);
    setPalette(palette);
    setAutoFillBackground(true);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->move(32, 24);
    Label1->setFont(PixelFont("ＭＳ Ｐゴシック", 16));
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(labelPalette);

    ButtonInst = MakeButton(this, "インストール", 48);
    ButtonInst->setObjectName("ButtonInst");
    ButtonCancel = MakeButton(this, "キャンセル", 192);
    ButtonCancel->setObjectName("ButtonCancel");
    connect(ButtonInst, &QPushButton::clicked, this, [this] { ButtonInstClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });

    // Centres the window on the screen's free area; screen() can be null, in which case the window
    // stays where it was placed.
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    FormCreate();
}

void TForm1::FormCreate()
{
    // When SudoInvoker finds an invoking user, the user data folder is taken from that user's
    // Home; otherwise it comes from the current environment.
    invoker_ = SudoInvoker();
    userDataFolder_ = invoker_ ? folders::UserDataFolderIn(invoker_->Home) : folders::UserDataFolder();
    Label1->setText(
        QString::fromUtf8("Mironeaの\nインストールを開始します。\n「インストール」ボタンを押してください。"));
    // Resizes the label so that all three lines of the greeting show.
    Label1->adjustSize();
}

void TForm1::ButtonInstClick()
{
    // Asked afresh: the environment may name another folder than at start.
    const std::string systemFolder = folders::SystemFolder();
    // Install returns the failures, and an empty list means every copy succeeded.
    const auto failures = Install({installerFolder_, systemFolder, userDataFolder_, invoker_});
    if (failures.empty()) {
        ShowMessage(SuccessMessage(systemFolder), false);
    } else {
        // The failure status is recorded before the message is shown.
        exitStatus_ = 1;
        ShowMessage(FailureMessage(failures), true);
    }
    // The window closes after the message, whether the installation succeeded or failed.
    close();
}

void TForm1::ButtonCancelClick()
{
    close();
}

void TForm1::ShowMessage(const std::string& text, bool failed)
{
    // exec makes the box modal over this window, and it uses the window's title.
    QMessageBox box(failed ? QMessageBox::Warning : QMessageBox::Information, windowTitle(),
        QString::fromStdString(text), QMessageBox::Ok, this);
    box.exec();
}

} // namespace mironea::installer
