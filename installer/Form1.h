// The setup program's only window: a greeting, "インストール" and "キャンセル".
#pragma once

#include "installer/InvokingUser.h"

#include <QWidget>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace mironea::installer {

class TForm1 final : public QWidget {
public:
    // distributionFolder: where the files to install lie, with a trailing '/'.
    explicit TForm1(std::string distributionFolder, QWidget* parent = nullptr);

    // 1 after a failed installation, else 0.
    int ExitStatus() const { return exitStatus_; }

    QLabel* Label1;
    QPushButton* ButtonInst;
    QPushButton* ButtonCancel;

private:
    void FormCreate();
    void ButtonInstClick();
    void ButtonCancelClick();
    void ShowMessage(const std::string& text, bool failed);

    std::string installerFolder_;
    std::string userDataFolder_;
    std::optional<InvokingUser> invoker_;
    int exitStatus_ = 0;
};

} // namespace mironea::installer
