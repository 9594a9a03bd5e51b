// Fonts named as on Windows (face name, height in pixels, "Font.dat" style bits), made from
// the installed stand-ins.
#pragma once

#include <QFont>

#include <cstdint>
#include <string>

namespace mironea::settings {

QFont WindowsFont(const std::string& faceName, int pixelSize, std::uint8_t style);
std::uint8_t StyleOf(const QFont& font);

} // namespace mironea::settings
