// Paints the leaf: an ovate blade with a pale midrib and side veins, darker toward its rim.
#include "assets/tools/Leaf.h"

#include "assets/tools/Blade.h"
#include "assets/tools/KeyedSprite.h"
#include "assets/tools/Noise.h"

#include <algorithm>
#include <cmath>

namespace mironea::assets {

namespace {

constexpr int Factor = 4;
constexpr float Pi = 3.14159265f;

// Tilted a little so the board looks grown rather than tiled.
constexpr Blade LeafBlade{{5.5f, 30.5f}, {59.5f, 19.0f}, 22.5f};

const Colour Centre{0.26f, 0.50f, 0.19f};
const Colour Rim{0.13f, 0.31f, 0.11f};
const Colour Vein{0.52f, 0.68f, 0.34f};
const Colour Outline{0.07f, 0.18f, 0.06f};

bool InStem(Point p)
{
    // A short stalk pointing back and down from the base.
    const Point a{0.8f, 34.5f};
    const Point base = LeafBlade.Base;
    const float dx = base.X - a.X, dy = base.Y - a.Y;
    const float t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy)) < 1.0f;
}

Colour BladeColour(BladeCoordinates b, float halfWidth, const Noise& grain)
{
    const float across = std::abs(b.V) / halfWidth;
    Colour c = Mix(Centre, Rim, std::pow(across, 1.6f));
    c = Mix(c, Colour{0.30f, 0.52f, 0.16f}, 0.25f * (1 - b.U)); // younger, yellower near the base
    // Side veins run from the midrib toward the tip and fade at the rim.
    const float along = b.U * 9.0f - std::abs(b.V) * 0.16f;
    const float sideVein = std::pow(std::abs(std::cos(Pi * along)), 24.0f) * (1 - across) * 0.22f;
    const float midrib = std::exp(-std::pow(b.V / (0.55f + 0.6f * (1 - b.U)), 2.0f)) * 0.55f;
    c = Mix(c, Vein, std::max(sideVein, midrib));
    // Soft sheen on the upper half, as if lit from the top left.
    const float sheen
        = std::exp(-(std::pow((b.U - 0.38f) / 0.25f, 2.0f) + std::pow((b.V / halfWidth + 0.45f) / 0.3f, 2.0f)));
    c = Add(c, Scale(Colour{1, 1, 0.9f}, 0.07f * sheen));
    const float g = 0.94f + 0.12f * grain.Fractal(b.U * 30.0f, b.V * 0.9f, 3);
    c = Scale(c, g);
    const float rimShade = SmoothStep(1.6f, 0.0f, halfWidth - std::abs(b.V));
    return Mix(c, Outline, 0.6f * rimShade);
}

} // namespace

Pixels LeafPicture()
{
    Canvas colour(LeafWidth * Factor, LeafHeight * Factor);
    Mask coverage(LeafWidth * Factor, LeafHeight * Factor);
    const Noise grain(7);
    for (int y = 0; y < colour.Height(); ++y)
        for (int x = 0; x < colour.Width(); ++x) {
            const Point p{(x + 0.5f) / Factor, (y + 0.5f) / Factor};
            const BladeCoordinates b = LeafBlade.Coordinates(p);
            const float halfWidth = LeafBlade.HalfWidth(b.U, b.V);
            if (std::abs(b.V) < halfWidth) {
                colour.At(x, y) = BladeColour(b, halfWidth, grain);
                coverage.At(x, y) = 1;
            } else if (InStem(p)) {
                colour.At(x, y) = Colour{0.30f, 0.42f, 0.16f};
                coverage.At(x, y) = 1;
            }
        }
    return KeyedSprite(colour, coverage, Factor, {{0, 0, 0}, Outline, 0.5f});
}

} // namespace mironea::assets
