// Fonts named as on Windows (face name, height in pixels, "Font.dat" style bits), made from
// the installed stand-ins.
#include "screensaver/settings/dialog/WindowsFont.h"

#include "platform/gfx/FontFaces.h"
#include "screensaver/settings/FontStyle.h"

namespace mironea::settings {

QFont WindowsFont(const std::string& faceName, int pixelSize, std::uint8_t style)
{
    QFont font(QString::fromStdString(gfx::AliasedFamily(faceName)));
    font.setPixelSize(pixelSize);
    font.setBold(style & FontStyleBold);
    font.setItalic(style & FontStyleItalic);
    font.setUnderline(style & FontStyleUnderline);
    font.setStrikeOut(style & FontStyleStrikeOut);
    return font;
}

std::uint8_t StyleOf(const QFont& font)
{
    return (font.bold() ? FontStyleBold : 0) | (font.italic() ? FontStyleItalic : 0)
        | (font.underline() ? FontStyleUnderline : 0) | (font.strikeOut() ? FontStyleStrikeOut : 0);
}

} // namespace mironea::settings
