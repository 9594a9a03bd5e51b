// The settings dialog's pickers and message boxes as Qt's own dialogs; opening through xdg-open.
#pragma once

#include "dialog/DialogServices.h"

namespace mironea::settings {

class QtDialogServices : public DialogServices {
public:
    std::optional<QString> ChooseMusicFile(QWidget* parent, const QString& startFolder) override;
    std::optional<QString> ChooseMusicFolder(QWidget* parent) override;
    std::optional<ChosenFont> ChooseFont(QWidget* parent) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    Answer Ask(QWidget* parent, const QString& text) override;
    void OpenWithDesktop(QWidget* parent, const std::string& target, std::function<void()> failed) override;
    bool DesktopCanBeLocked() override;

private:
    ChosenFont lastFont_{"Tahoma", 0};
};

// The plain box of the dialog's messages: no icon, one OK button.
void ShowPlainMessage(QWidget* parent, const QString& text);

} // namespace mironea::settings
