// Fonts named as on Windows (face name, height in pixels, "Font.dat" style bits), made from
// the installed stand-ins.
#include "dialog/WindowsFont.h"

#include "platform/gfx/FontFaces.h"
#include "platform/gfx/FontStyle.h"

#include <map>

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

namespace {

// The IPA faces by the names a Japanese desktop shows for them.
QString JapaneseFamilyName(const std::string& family)
{
    static const std::map<std::string, QString> names{{"IPAMincho", "IPA明朝"}, {"IPAPMincho", "IPAP明朝"},
        {"IPAGothic", "IPAゴシック"}, {"IPAPGothic", "IPAPゴシック"}};
    const auto found = names.find(family);
    return found == names.end() ? QString::fromStdString(family) : found->second;
}

} // namespace

QString FaceLabel(const std::string& faceName)
{
    const std::string standIn = gfx::AliasedFamily(faceName);
    const QString face = QString::fromStdString(faceName);
    return standIn == faceName ? face : face + "（" + JapaneseFamilyName(standIn) + "で表示）";
}

std::uint8_t StyleOf(const QFont& font)
{
    return (font.bold() ? gfx::StyleBold : 0) | (font.italic() ? gfx::StyleItalic : 0)
        | (font.underline() ? gfx::StyleUnderline : 0) | (font.strikeOut() ? gfx::StyleStrikeOut : 0);
}

} // namespace mironea::settings
