// A font that measures text and rasterises it as white glyphs with 64-level alpha into a texture.
#include "platform/gfx/TextWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "platform/gfx/Texture.h"
#include "platform/text/Utf.h"

namespace mironea::gfx {

namespace {

bool TtfReady()
{
    // A static local runs TTF_Init once, on the first call; a failure is remembered and never
    // retried.
    static const bool ready = TTF_Init() == 0;
    return ready;
}

// Coverage 0..255 to the 64 levels of the glyph rasteriser: 4 × v below full coverage, 255 at it.
std::uint32_t QuantisedAlpha(std::uint32_t coverage)
{
    // Examples: coverage 128 gives level 32 and alpha 128; coverage 251 gives 63 and 252; coverage
    // 255 gives 64 and 255; coverage 1 gives 0.
    const std::uint32_t level = (coverage * 64 + 127) / 255;
    return level >= 64 ? 255 : level * 4;
}

void SayStandInOnce(const std::string& faceName)
{
    // Said at most once per process, whichever writer hits it first.
    static bool said = false;
    if (said)
        return;
    said = true;
    std::cerr << "Mironea: the font \"" << faceName << "\" cannot draw every character; \""
              << AliasedFamily(DefaultJapaneseFace) << "\" stands in for it.\n";
}

} // namespace

TextWriter::TextWriter() = default;

TextWriter::~TextWriter()
{
    CloseFont();
}

void TextWriter::SetFaceName(const std::string& faceName)
{
    // Each setter drops the scaled copy and marks the font stale; the face is reopened only when
    // next needed.
    scaled_.reset();
    faceName_ = faceName;
    fontStale_ = true;
}

void TextWriter::SetPixelHeight(int px)
{
    scaled_.reset();
    // Example: -27 and 27 both give 27.
    pixelHeight_ = std::abs(px);
    fontStale_ = true;
}

void TextWriter::SetPointSize(int pt)
{
    SetPixelHeight(PointsToPixels(pt));
}

void TextWriter::SetStyleBits(std::uint8_t bits)
{
    scaled_.reset();
    styleBits_ = bits & StyleMask;
    fontStale_ = true;
}

TextSize TextWriter::Measure(std::string_view utf8)
{
    TTF_Font* font = FontFor(utf8);
    TextSize size;
    if (font)
        TTF_SizeUTF8(font, std::string(utf8).c_str(), &size.Width, &size.Height);
    return size;
}

void TextWriter::Draw(Texture& into, std::string_view utf8)
{
    TTF_Font* font = FontFor(utf8);
    // An empty text, or no font, leaves the texture as it was.
    if (!font || utf8.empty())
        return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    // Converted to ARGB8888 so that each pixel's alpha is the top byte of a 32-bit word, as the
    // loop below reads it; rows are stepped by pitch.
    SDL_Surface* argb = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!argb)
        return;
    std::vector<std::uint32_t> glyphs(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row
            = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            glyphs[static_cast<std::size_t>(y) * argb->w + x] = (QuantisedAlpha(row[x] >> 24) << 24) | 0x00FFFFFF;
    }
    into.WritePixels(0, 0, argb->w, argb->h, glyphs.data(), argb->w);
    SDL_FreeSurface(argb);
}

TextWriter& TextWriter::Scaled(float scale)
{
    // Rebuilt when missing or when the scale differs exactly. Example: height 27 at scale 1.5
    // gives 41, and at 0.01 rounds to 0, which is raised to 1.
    if (!scaled_ || scaledFor_ != scale) {
        scaled_ = std::make_unique<TextWriter>();
        scaled_->SetFaceName(faceName_);
        scaled_->SetStyleBits(styleBits_);
        scaled_->SetPixelHeight(std::max(1, static_cast<int>(std::lround(pixelHeight_ * scale))));
        scaledFor_ = scale;
    }
    return *scaled_;
}

const std::string& TextWriter::FontFile()
{
    // Opening the font on demand brings fontFile_ up to date.
    Font();
    return fontFile_;
}

int TextWriter::PointsToPixels(int pt)
{
    // MulDiv rounds halves away from zero.
    const long long scaled = static_cast<long long>(pt) * 96;
    // Adding half of 72 before the truncating division rounds halves away from zero: 11 pt gives
    // 1092 / 72, which is 15; -11 gives -15.
    return static_cast<int>(scaled >= 0 ? (scaled + 36) / 72 : (scaled - 36) / 72);
}

TTF_Font* TextWriter::Font()
{
    if (!fontStale_)
        return font_;
    CloseFont();
    fontStale_ = false;
    std::string path;
    font_ = OpenFace(faceName_, &path);
    // On failure fontFile_ stays empty, as CloseFont left it.
    if (font_)
        fontFile_ = path;
    return font_;
}

TTF_Font* TextWriter::StandInFont()
{
    if (standInTried_)
        return standIn_;
    // Tried only once until CloseFont, even when the open fails.
    standInTried_ = true;
    std::string path;
    standIn_ = OpenFace(DefaultJapaneseFace, &path);
    if (standIn_ && path == fontFile_) {
        TTF_CloseFont(standIn_);
        standIn_ = font_;
    }
    return standIn_;
}

// A whole text goes to the stand-in, so that its glyphs share one baseline and one design.
TTF_Font* TextWriter::FontFor(std::string_view utf8)
{
    TTF_Font* chosen = Font();
    if (!chosen)
        return nullptr;
    for (char32_t c : text::Utf8ToUtf32(utf8)) {
        if (TTF_GlyphIsProvided32(chosen, c))
            continue;
        TTF_Font* standIn = StandInFont();
        if (standIn && standIn != chosen && TTF_GlyphIsProvided32(standIn, c)) {
            SayStandInOnce(faceName_);
            return standIn;
        }
    }
    return chosen;
}

TTF_Font* TextWriter::OpenFace(const std::string& faceName, std::string* path) const
{
    const bool bold = (styleBits_ & StyleBold) != 0;
    const bool italic = Italic();
    const gfx::FontFile file = ResolveFace(faceName, bold, italic);
    // With no resolved file, or with SDL_ttf failing to start, no font is opened.
    if (file.Path.empty() || !TtfReady())
        return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(file.Path.c_str(), std::max(pixelHeight_, 1), file.Index);
    if (!font)
        return nullptr;
    *path = file.Path;
    int style = TTF_STYLE_NORMAL;
    // Faces without a bold or italic file of their own are emboldened or slanted by the rasteriser.
    if (bold && !file.HasBold)
        style |= TTF_STYLE_BOLD;
    if (italic && !file.HasItalic)
        style |= TTF_STYLE_ITALIC;
    // Underline and strikethrough are always drawn by the rasteriser.
    if (styleBits_ & StyleUnderline)
        style |= TTF_STYLE_UNDERLINE;
    if (styleBits_ & StyleStrikeOut)
        style |= TTF_STYLE_STRIKETHROUGH;
    TTF_SetFontStyle(font, style);
    return font;
}

void TextWriter::CloseFont()
{
    if (standIn_ && standIn_ != font_)
        TTF_CloseFont(standIn_);
    if (font_)
        TTF_CloseFont(font_);
    font_ = nullptr;
    standIn_ = nullptr;
    standInTried_ = false;
    fontFile_.clear();
}

} // namespace mironea::gfx
