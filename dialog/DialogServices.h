// What the settings dialog asks of the desktop: pickers, message boxes and opening files.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace mironea::settings {

struct ChosenFont {
    std::string FaceName;
    std::uint8_t Style = 0; // bold and italic bits of "Font.dat"
};

enum class Answer { Yes, No, Cancel };

class DialogServices {
public:
    virtual ~DialogServices() = default;

    // Each returns nullopt when the user cancels.
    virtual std::optional<QString> ChooseMusicFile(QWidget* parent, const QString& startFolder) = 0;
    virtual std::optional<QString> ChooseMusicFolder(QWidget* parent) = 0;
    // Starts on its own last choice, not on the current setting.
    virtual std::optional<ChosenFont> ChooseFont(QWidget* parent) = 0;

    // A plain box with one OK button; "\r" breaks the line.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A question with the buttons はい, いいえ and キャンセル; closing the box is キャンセル.
    virtual Answer Ask(QWidget* parent, const QString& text) = 0;
    // Hands a file or a web address to the desktop and returns at once; failed runs later, on the
    // dialog's thread, when the desktop could not open it. Nothing runs once parent is gone.
    virtual void OpenWithDesktop(QWidget* parent, const std::string& target, std::function<void()> failed) = 0;
    // Whether the screensaver can lock the running desktop (a Wayland compositor offering the
    // session lock); elsewhere the exit password only ends it.
    virtual bool DesktopCanBeLocked() = 0;
};

} // namespace mironea::settings
