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
    } else {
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
}

} // namespace mironea::settings
