// The exit password controls of the settings dialog: the check box, the edit box and "登録".
#include "screensaver/settings/PasswordChars.h"
#include "screensaver/settings/PasswordRegistration.h"
#include "dialog/SetteiForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mironea::settings {

// Ticking shows the registered password as its row of "*". OK is allowed only when a password
// is registered: a "Use" without one would leave the screensaver ending on any input while the
// user believes it locked.
void TMRNSetteiForm::CheckBoxPassWordClick(bool ticked)
{
    if (ticked) {
        LblPassWord->show();
        EditPassWord->show();
        EditPassWord->setFocus();
        BtnPassWord->show();
        EditPassWord->setText(QString(registeredChrCount_, '*'));
        BtnOK->setEnabled(registeredChrCount_ > 0);
        ShowPassWordHint();
    } else {
        LblPassWordHint->hide();
        LblPassWord->hide();
        EditPassWord->hide();
        BtnPassWord->setEnabled(false);
        BtnPassWord->hide();
        BtnOK->setEnabled(true);
    }
}

void TMRNSetteiForm::EditPassWordChange(const QString& text)
{
    if (text.isEmpty()) {
        BtnPassWord->setEnabled(false);
        return;
    }
    const std::string bytes = text.toStdString();
    PassWordChrCount = static_cast<int>(bytes.size());
    PassWordChars.clear();
    for (unsigned char ch : bytes) {
        if (!IsPasswordChar(ch)) {
            BtnPassWord->setEnabled(false);
            return;
        }
        PassWordChars += static_cast<char>(ch);
    }
    BtnPassWord->setEnabled(true);
}

void TMRNSetteiForm::BtnPassWordClick()
{
    std::string error;
    if (!RegisterPassword(folders_.UserDataFolder, PassWordChars, &error)) {
        ShowMessage("パスワードを登録できませんでした。\r" + QString::fromStdString(error));
        return;
    }
    registeredChrCount_ = PassWordChrCount;
    EditPassWord->setText(QString(PassWordChrCount, '*'));
    BtnPassWord->setEnabled(false);
    BtnOK->setEnabled(true);
    ShowPassWordHint();
}

// OK is greyed while nothing is registered: the hint says why.
void TMRNSetteiForm::ShowPassWordHint()
{
    LblPassWordHint->setVisible(CheckBoxPassWord->isChecked() && registeredChrCount_ == 0);
}

// A new password typed over a registered one is not dropped silently on OK: the user registers
// it, keeps the old one, or goes back. False when the dialog stays open.
bool TMRNSetteiForm::TypedPasswordSettled()
{
    const QString text = EditPassWord->text();
    if (!CheckBoxPassWord->isChecked() || registeredChrCount_ == 0 || text.isEmpty()
        || text == QString(registeredChrCount_, '*'))
        return true;
    if (!BtnPassWord->isEnabled()) {
        ShowMessage("入力したパスワードは使えない文字を含むため、登録していません。\r登録済みのパスワードのままです。");
        return true;
    }
    switch (services_.Ask(this, "入力したパスワードはまだ登録されていません。\r登録してから閉じますか？\r"
                                "（「いいえ」では登録済みのパスワードのままです。）")) {
    case Answer::Yes:
        BtnPassWordClick();
        return !BtnPassWord->isEnabled(); // a registration that failed keeps the dialog open
    case Answer::No:
        return true;
    case Answer::Cancel:
        return false;
    }
    return false;
}

} // namespace mironea::settings
