// The one-byte "Font.dat": the scene font's style as a bit set.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mironea::settings {

constexpr std::uint8_t FontStyleBold = 1;
constexpr std::uint8_t FontStyleItalic = 2;
constexpr std::uint8_t FontStyleUnderline = 4;
constexpr std::uint8_t FontStyleStrikeOut = 8;
constexpr std::uint8_t FontStyleMask = 0x0F;

// The first byte with bits 4 to 7 cleared; nullopt when the file is missing, empty or unreadable.
std::optional<std::uint8_t> ReadFontStyle(const std::filesystem::path& fontDat);

// Replaces the file whole with the one byte (bits 4 to 7 written as 0).
bool WriteFontStyle(const std::filesystem::path& fontDat, std::uint8_t style, std::string* error);

} // namespace mironea::settings
