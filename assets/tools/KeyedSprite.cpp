// Downsampling with coverage, edge colouring and exact key pixels for the sprites.
#include "assets/tools/KeyedSprite.h"

namespace mironea::assets {

namespace {

// Averages only the covered samples of a block, so the key never bleeds into the colour.
Colour CoveredAverage(const Canvas& colour, const Mask& coverage, int x0, int y0, int factor)
{
    Colour sum{};
    float weight = 0;
    for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
            const float w = coverage.At(x0 + dx, y0 + dy);
            sum = Add(sum, Scale(colour.At(x0 + dx, y0 + dy), w));
            weight += w;
        }
    return weight > 0 ? Scale(sum, 1.0f / weight) : Colour{};
}

// A pixel that lands on the key by chance is nudged off it by one step.
void AvoidKey(std::uint8_t* p, const Rgb& key)
{
    if (p[0] == key[0] && p[1] == key[1] && p[2] == key[2])
        p[0] = key[0] == 0 ? 1 : key[0] - 1;
}

} // namespace

Pixels KeyedSprite(const Canvas& colour, const Mask& coverage, int factor, const KeyStyle& style)
{
    const Mask small = coverage.Downsampled(factor);
    Pixels out(small.Width(), small.Height());
    for (int y = 0; y < small.Height(); ++y)
        for (int x = 0; x < small.Width(); ++x) {
            std::uint8_t* p = out.At(x, y);
            const float covered = small.At(x, y);
            if (covered < style.MinCoverage) {
                p[0] = style.Key[0], p[1] = style.Key[1], p[2] = style.Key[2];
                continue;
            }
            const Colour inside = CoveredAverage(colour, coverage, x * factor, y * factor, factor);
            const Colour c = Mix(style.Edge, inside, covered);
            p[0] = ToByte(c.R), p[1] = ToByte(c.G), p[2] = ToByte(c.B);
            AvoidKey(p, style.Key);
        }
    return out;
}

} // namespace mironea::assets
