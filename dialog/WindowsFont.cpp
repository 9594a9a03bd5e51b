// Fonts named as on Windows (face name, height in pixels, "Font.dat" style bits), made from
// the installed stand-ins.
#include "dialog/WindowsFont.h"

#include "platform/gfx/FontFaces.h"
#include "platform/gfx/FontStyle.h"

namespace mironea::settings {

QFont WindowsFont(const std::string& faceName, int pixelSize, std::uint8_t style)
{
    QFont font(QString::fromStdString(gfx::AliasedFamily(faceName)));
    font.setPixelSize(pixelSize);
    font.setBold(style & gfx::StyleBold);
    font.setItalic(style & gfx::StyleItalic);
    font.setUnderline(style & gfx::StyleUnderline);
    font.setStrikeOut(style & gfx::StyleStrikeOut);
    return font;
}

std::uint8_t StyleOf(const QFont& font)
{
    return (font.bold() ? gfx::StyleBold : 0) | (font.italic() ? gfx::StyleItalic : 0)
        | (font.underline() ? gfx::StyleUnderline : 0) | (font.strikeOut() ? gfx::StyleStrikeOut : 0);
}

} // namespace mironea::settings
