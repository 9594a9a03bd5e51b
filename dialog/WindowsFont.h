// Fonts named as on Windows (face name, height in pixels, "Font.dat" style bits), made from
// the installed stand-ins.
#pragma once

#include <QFont>

#include <cstdint>
#include <string>

namespace mironea::settings {

QFont WindowsFont(const std::string& faceName, int pixelSize, std::uint8_t style);
// The face name as the font label shows it: a Windows face says which installed face draws it
// ("ＭＳ 明朝（IPA明朝で表示）"); any other stays as it is.
QString FaceLabel(const std::string& faceName);
std::uint8_t StyleOf(const QFont& font);

} // namespace mironea::settings
