// The logo of the settings dialog: the snail beside the name on a strip of the garden's green.
#include "assets/tools/Logo.h"

#include "assets/tools/Noise.h"
#include "assets/tools/Snail.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace mironea::assets {

namespace {

const Colour DeepGreen{0.05f, 0.13f, 0.07f};
const Colour Foliage{0.16f, 0.30f, 0.16f};
const Colour Cream{0.96f, 0.92f, 0.80f};
const Colour Hydrangea{0.66f, 0.64f, 0.90f};

// Darker at the ends, lit in the middle like the garden floor after rain.
Canvas GardenStrip(const Noise& noise)
{
    Canvas canvas(LogoWidth, LogoHeight);
    for (int y = 0; y < LogoHeight; ++y)
        for (int x = 0; x < LogoWidth; ++x) {
            // The light curve peaks at 1 at 45% of the width; at x = 0 it is exp(-1), about 0.37.
            const float across = static_cast<float>(x) / LogoWidth;
            const float light = std::exp(-std::pow((across - 0.45f) / 0.45f, 2.0f));
            // The noise term ranges from 0.8 to 1.2, so the mix toward Foliage never exceeds 0.9.
            Colour c = Mix(DeepGreen, Foliage, 0.75f * light * (0.8f + 0.4f * noise.Fractal(x / 60.0f, y / 30.0f, 3)));
            // Rows brighten from 0.9 at the top to just under 1.0 at the bottom.
            canvas.At(x, y) = Scale(c, 0.9f + 0.1f * static_cast<float>(y) / LogoHeight);
        }
    return canvas;
}

// Soft discs of light on the right, where the name ends.
void PaintBokeh(Canvas& canvas)
{
    struct Disc {
        float X, Y, R, Strength;
        Colour Tint;
    };
    // Centres and radii are in logo pixels; every disc lies right of x = 430 on the 570-wide
    // strip.
    const Disc discs[] = {
        {470, 18, 13, 0.22f, Hydrangea},
        {508, 44, 9, 0.18f, Cream},
        {540, 22, 16, 0.16f, Hydrangea},
        {438, 47, 7, 0.14f, Cream},
    };
    for (const Disc& d : discs)
        for (int y = 0; y < LogoHeight; ++y)
            for (int x = 0; x < LogoWidth; ++x) {
                const float distance = std::hypot(x + 0.5f - d.X, y + 0.5f - d.Y);
                // The first factor gives a one-pixel soft rim: 1 at distance R - 0.5 or less, 0 at
                // R + 0.5 or more.
                const float cover
                    = Clamp01(d.R - distance + 0.5f) * (0.7f + 0.3f * SmoothStep(0.5f * d.R, d.R, distance));
                // Each disc is laid over the result of the previous ones, so overlaps build up.
                canvas.Blend(x, y, d.Tint, d.Strength * cover);
            }
}

// The first crawl frame enlarged by scale, its green key left out; the enlargement blends the
// four nearest sprite pixels, weighing each by whether it is part of the snail.
void PaintSnail(Canvas& canvas, int left, int top, float scale)
{
    // Clamping x below SnailFrameSize reads only frame 0 of the strip, and coordinates outside the
    // frame repeat its edge pixels.
    const Pixels strip = SnailStrip(Facing::Right);
    auto texel = [&](int x, int y, Colour& colour) {
        x = std::clamp(x, 0, SnailFrameSize - 1);
        y = std::clamp(y, 0, SnailFrameSize - 1);
        const std::uint8_t* p = &strip.RgbBytes[(static_cast<std::size_t>(y) * strip.Width + x) * 3];
        colour = Colour{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
        // A weight of 0 drops the key's green from the blend; pure green is the key SnailStrip
        // uses.
        return (p[0] == 0 && p[1] == 255 && p[2] == 0) ? 0.0f : 1.0f;
    };
    // At scale 1.6 the snail covers 64 × 64 pixels, taller than the 62-pixel strip.
    const int size = static_cast<int>(SnailFrameSize * scale);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centres are mapped back to source pixel centres. For x = 0, sx = 0.3125 - 0.5
            // = -0.1875, so x0 = -1 and fx = 0.8125.
            const float sx = (x + 0.5f) / scale - 0.5f, sy = (y + 0.5f) / scale - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - x0, fy = sy - y0;
            Colour sum;
            float cover = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    Colour c;
                    // This is the bilinear weight, zeroed for key texels.
                    const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy) * texel(x0 + dx, y0 + dy, c);
                    sum = Add(sum, Scale(c, weight));
                    cover += weight;
                }
            // cover is the bilinear weight of snail texels alone: 1 inside, a fraction at the
            // silhouette. Dividing by it removes the key's share from the colour, and cover then
            // serves as the opacity.
            if (cover > 0)
                canvas.Blend(left + x, top + y, Scale(sum, 1 / cover), cover);
        }
}

// The name in cream with a faint shadow below it, its alpha taken from the font's coverage.
void PaintName(Canvas& canvas, const std::string& fontFile, const char* name, int left, int baselineTop)
{
    // TTF_WasInit returns 0 only when SDL_ttf is not yet initialised, so an earlier initialisation
    // is reused.
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(TTF_GetError());
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(fontFile.c_str(), 40), TTF_CloseFont);
    if (!font)
        throw std::runtime_error(fontFile + ": " + TTF_GetError());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rendered(
        TTF_RenderUTF8_Blended(font.get(), name, SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
    if (!rendered)
        throw std::runtime_error(TTF_GetError());
    // ARGB8888 is a packed format, so on any byte order alpha is the top byte of each 32-bit
    // pixel, which alphaAt reads.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> argb(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        return (reinterpret_cast<const std::uint32_t*>(row)[x] >> 24) / 255.0f;
    };
    // The shadow pass runs first at 0.7 opacity, two pixels down and right, and the cream text is
    // drawn over it.
    for (const auto& [dx, dy, colour, opacity] : {std::tuple{2, 2, DeepGreen, 0.7f}, std::tuple{0, 0, Cream, 1.0f}})
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x) {
                const int cx = left + x + dx, cy = baselineTop + y + dy;
                // Glyph pixels that fall outside the canvas are skipped.
                if (cx >= 0 && cy >= 0 && cx < canvas.Width() && cy < canvas.Height())
                    canvas.Blend(cx, cy, colour, opacity * alphaAt(x, y));
            }
}

} // namespace

Pixels LogoPicture(const std::string& fontFile)
{
    // The fixed seed makes the logo the same on every run. Steps run back to front: ground, light
    // discs, snail, name.
    Canvas canvas = GardenStrip(Noise(41));
    PaintBokeh(canvas);
    PaintSnail(canvas, 14, -2, 1.6f);
    // x = 92 starts the name just right of the snail, which ends at 14 + 64 = 78.
    PaintName(canvas, fontFile, "Mironea", 92, 5);
    return Quantised(canvas);
}

} // namespace mironea::assets
