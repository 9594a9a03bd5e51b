// A font that measures text and rasterises it as white glyphs with 64-level alpha into a texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/FontFaces.h"
#include "platform/gfx/FontStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace mironea::gfx {

class Texture;

struct TextSize {
    int Width = 0;
    int Height = 0;
};

class TextWriter {
public:
    TextWriter();
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void SetFaceName(const std::string& faceName);
    const std::string& FaceName() const { return faceName_; }
    // Em height in pixels. A negative value, as Windows writes a character height, means the same.
    void SetPixelHeight(int px);
    // Points at 96 dpi, rounded as Windows rounds them.
    void SetPointSize(int pt);
    int PixelHeight() const { return pixelHeight_; }
    void SetStyleBits(std::uint8_t bits);
    std::uint8_t StyleBits() const { return styleBits_; }
    bool Italic() const { return (styleBits_ & StyleItalic) != 0; }

    // Text extent of the whole string; 0 × 0 when no font could be opened. A text with characters
    // that the face lacks and the default Japanese face has is measured and drawn in that face.
    TextSize Measure(std::string_view utf8);
    // Draws at (0, 0); each glyph replaces the pixels under it; clipped to the texture.
    void Draw(Texture& into, std::string_view utf8);

    // The same face and style with the em height times scale, for drawing at a screen's scale; kept
    // until this writer's settings or the scale change.
    TextWriter& Scaled(float scale);

    // The font file that the face name resolved to (empty when none could be opened).
    const std::string& FontFile();

    // MulDiv(pt, 96, 72).
    static int PointsToPixels(int pt);

private:
    TTF_Font* Font();
    TTF_Font* StandInFont();
    TTF_Font* FontFor(std::string_view utf8);
    TTF_Font* OpenFace(const std::string& faceName, std::string* path) const;
    void CloseFont();

    std::string faceName_ = DefaultJapaneseFace;
    int pixelHeight_ = 27;
    std::uint8_t styleBits_ = StyleBold;
    TTF_Font* font_ = nullptr;
    std::string fontFile_;
    TTF_Font* standIn_ = nullptr; // opened when first needed; may be font_ itself
    bool standInTried_ = false;
    bool fontStale_ = true;
    std::unique_ptr<TextWriter> scaled_;
    float scaledFor_ = 0;
};

} // namespace mironea::gfx
