// The one-byte "Font.dat": the scene font's style as a bit set (gfx::StyleBold, ...).
#pragma once

#include "platform/gfx/FontStyle.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mironea::settings {

// The first byte with bits 4 to 7 cleared; nullopt when the file is missing, empty or unreadable.
std::optional<std::uint8_t> ReadFontStyle(const std::filesystem::path& fontDat);

// Replaces the file whole with the one byte (bits 4 to 7 written as 0).
bool WriteFontStyle(const std::filesystem::path& fontDat, std::uint8_t style, std::string* error);

} // namespace mironea::settings
