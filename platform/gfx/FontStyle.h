// A font's style as a bit set, as the one-byte "Font.dat" and a Windows font store it, and the face
// every scene text starts in (the settings dialog's default too).
#pragma once

#include <cstdint>

namespace mironea::gfx {

constexpr std::uint8_t StyleBold = 1 << 0;
constexpr std::uint8_t StyleItalic = 1 << 1;
constexpr std::uint8_t StyleUnderline = 1 << 2;
constexpr std::uint8_t StyleStrikeOut = 1 << 3;
// Every bit that means a style; the others are written as 0 and ignored when read.
constexpr std::uint8_t StyleMask = StyleBold | StyleItalic | StyleUnderline | StyleStrikeOut;

// The face every writer starts with; it also draws the texts that another chosen face cannot.
inline constexpr const char* DefaultJapaneseFace = "ＭＳ 明朝";

} // namespace mironea::gfx
