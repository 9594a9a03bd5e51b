// What the settings dialog asks of the desktop: pickers, message boxes and opening files.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace mironea::settings {

struct ChosenFont {
    std::string FaceName;
    std::uint8_t Style = 0; // bold and italic bits of "Font.dat"
};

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
    // Hands a file or a web address to the desktop; false when that could not even be started.
    virtual bool OpenWithDesktop(const std::string& target) = 0;
};

} // namespace mironea::settings
