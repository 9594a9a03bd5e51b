// The scene font's face and style as the screensaver reads them at start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mironea::settings {

struct FontSettings {
    std::optional<std::string> FaceName; // unset: the writers keep their default font
    std::optional<std::uint8_t> Style; // unset: the style stays as it was (bold)
};

// Whether a face of exactly this family name (with case) is installed.
using InstalledFaceTest = std::function<bool(const std::string& family)>;

// "Font" / "Name" is taken only when that face is installed, and "Font.dat" only together with it.
FontSettings ReadFontSettings(const std::filesystem::path& userDataFolder, const InstalledFaceTest& isInstalledFace);

} // namespace mironea::settings
