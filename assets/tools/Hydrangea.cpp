// Florets of four sepals heaped into a lit dome; serrated dark leaves with a wet sheen; lens-like drops.
#include "assets/tools/Hydrangea.h"

#include <algorithm>
#include <cmath>

namespace mironea::assets {

namespace {

constexpr float Pi = 3.14159265f;

// hue 0 is blue, 0.5 lavender and 1 pink. Values outside 0..1 are clamped, so jitter beyond the
// ends gives the end colour.
Colour HydrangeaColour(float hue)
{
    const Colour blue{0.40f, 0.53f, 0.86f}, lavender{0.60f, 0.56f, 0.88f}, pink{0.78f, 0.53f, 0.78f};
    hue = Clamp01(hue);
    return hue < 0.5f ? Mix(blue, lavender, hue * 2) : Mix(lavender, pink, hue * 2 - 1);
}

// Coverage of an ellipse with a one-pixel soft rim, and how near the rim the point is (0 centre, 1 rim).
float Ellipse(Point p, Point centre, float angle, float a, float b, float& rim)
{
    const float dx = p.X - centre.X, dy = p.Y - centre.Y;
    const float along = dx * std::cos(angle) + dy * std::sin(angle);
    const float across = -dx * std::sin(angle) + dy * std::cos(angle);
    // r is the elliptical radius, 1 exactly on the outline.
    const float r = std::sqrt((along * along) / (a * a) + (across * across) / (b * b));
    rim = r;
    // Cover is 0.5 on the outline, 1 half a pixel inside along the shorter axis, and 0 half a
    // pixel outside.
    return Clamp01((1 - r) * std::min(a, b) + 0.5f);
}

void PaintFloret(Layer& layer, Point centre, float size, float angle, Colour colour)
{
    // Sepals reach 0.5 + 0.55 = 1.05 sizes from the centre, so a 1.2 size box holds them.
    const int x0 = static_cast<int>(centre.X - size * 1.2f), x1 = static_cast<int>(centre.X + size * 1.2f);
    const int y0 = static_cast<int>(centre.Y - size * 1.2f), y1 = static_cast<int>(centre.Y + size * 1.2f);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Point p{x + 0.5f, y + 0.5f};
            // Four ellipses 90° apart, each centred half a size out along its own direction and
            // stretched along it.
            for (int sepal = 0; sepal < 4; ++sepal) {
                const float a = angle + sepal * Pi / 2;
                const Point c{centre.X + 0.5f * size * std::cos(a), centre.Y + 0.5f * size * std::sin(a)};
                float rim = 0;
                const float cover = Ellipse(p, c, a, 0.55f * size, 0.42f * size, rim);
                if (cover <= 0)
                    continue;
                const Colour sepalColour
                    = Mix(Add(colour, Colour{0.10f, 0.10f, 0.08f}), Scale(colour, 0.72f), rim * rim);
                layer.Paint(x, y, sepalColour, cover);
            }
            // A pale eye of radius 0.12·size, painted after the sepals so it lies on top.
            const float eye = Clamp01(size * 0.12f - std::hypot(p.X - centre.X, p.Y - centre.Y) + 0.5f);
            layer.Paint(x, y, Colour{0.90f, 0.88f, 0.74f}, eye);
        }
}

} // namespace

void PaintHydrangeaHead(Layer& layer, const HydrangeaHead& head, Dice& dice)
{
    // Shadowed depth between the florets.
    for (int y = static_cast<int>(head.Centre.Y - head.Radius); y <= head.Centre.Y + head.Radius; ++y)
        for (int x = static_cast<int>(head.Centre.X - head.Radius); x <= head.Centre.X + head.Radius; ++x) {
            const float d = std::hypot(x + 0.5f - head.Centre.X, y + 0.5f - head.Centre.Y);
            // Cover is 0 at 0.8·Radius and reaches 1 about 6.7 px inside it (slope 0.15 per
            // pixel).
            layer.Paint(x, y, Mix(Colour{0.08f, 0.14f, 0.10f}, HydrangeaColour(head.Hue), 0.3f),
                Clamp01((head.Radius * 0.8f - d) * 0.15f));
        }
    const float size = head.Radius * 0.22f;
    // Since size is 0.22·Radius, the count is 4.5 / 0.0484 ≈ 92.97, cut to 92 for any radius.
    const int count = static_cast<int>(4.5f * (head.Radius * head.Radius) / (size * size));
    for (int i = 0; i < count; ++i) {
        // An exponent below 1 moves the draws toward the rim and away from the centre.
        const float r = head.Radius * 0.88f * std::pow(dice.Between(0, 1), 0.6f);
        const float a = dice.Between(0, 2 * Pi);
        const float dx = r * std::cos(a) / head.Radius, dy = r * std::sin(a) / head.Radius;
        // Height of a unit hemisphere: 1 at the centre, 0 at the rim, so the head is shaded as a
        // dome.
        const float nz = std::sqrt(std::max(0.0f, 1 - dx * dx - dy * dy));
        // Lit most where the dome faces up, left and toward the viewer; the factor runs from 0.55
        // to 1.15.
        const float lit = 0.55f + 0.6f * Clamp01(-0.45f * dx - 0.55f * dy + 0.7f * nz);
        const Colour colour
            = Scale(HydrangeaColour(head.Hue + dice.Between(-0.18f, 0.18f)), lit * dice.Between(0.88f, 1.05f));
        const Point centre{head.Centre.X + r * std::cos(a), head.Centre.Y + r * std::sin(a)};
        // Florets near the rim (nz near 0) shrink to three quarters size, as if seen edge on.
        PaintFloret(layer, centre, size * dice.Between(0.8f, 1.1f) * (0.75f + 0.25f * nz), dice.Between(0, Pi), colour);
    }
}

void PaintGardenLeaf(Layer& layer, const Blade& blade, float brightness)
{
    // The scan covers a square of this side from the top left of base and tip, less MaxHalfWidth.
    const float reach = std::hypot(blade.Tip.X - blade.Base.X, blade.Tip.Y - blade.Base.Y) + blade.MaxHalfWidth;
    const int x0 = static_cast<int>(std::min(blade.Base.X, blade.Tip.X) - blade.MaxHalfWidth);
    const int y0 = static_cast<int>(std::min(blade.Base.Y, blade.Tip.Y) - blade.MaxHalfWidth);
    const Colour centre{0.17f, 0.36f, 0.15f}, rim{0.06f, 0.16f, 0.07f}, vein{0.36f, 0.52f, 0.28f};
    for (int y = y0; y < y0 + reach; ++y)
        for (int x = x0; x < x0 + reach; ++x) {
            const BladeCoordinates b = blade.Coordinates({x + 0.5f, y + 0.5f});
            const float half = blade.HalfWidth(b.U, b.V);
            if (half <= 0)
                continue;
            // A one-pixel soft edge, 0.5 on the outline.
            const float cover = Clamp01(half - std::abs(b.V) + 0.5f);
            if (cover <= 0)
                continue;
            const float across = std::abs(b.V) / half;
            Colour c = Mix(centre, rim, std::pow(across, 1.4f));
            // cos^30 makes about eight narrow side veins along the blade that slant with distance
            // from the midrib and fade toward the rim.
            const float sideVein
                = std::pow(std::abs(std::cos(Pi * (b.U * 8.0f - across * 0.9f))), 30.0f) * (1 - across);
            // Gaussian midrib about 3 px wide at the base, narrowing to 1 px at the tip.
            const float midrib = std::exp(-std::pow(b.V / (1.0f + 2.0f * (1 - b.U)), 2.0f));
            c = Mix(c, vein, std::max(0.35f * sideVein, 0.6f * midrib));
            // Sheen band centred at V = −0.4·half on the upper side, fading toward base and tip
            // through sin(πU).
            const float sheen = std::exp(-std::pow((b.V / half + 0.4f) / 0.25f, 2.0f)) * std::sin(Pi * b.U);
            c = Add(Scale(c, brightness), Scale(Colour{0.55f, 0.65f, 0.60f}, 0.22f * sheen * brightness));
            layer.Paint(x, y, c, cover);
        }
}

void PaintRainDrop(Canvas& canvas, Point centre, float radius)
{
    // A copy of the canvas, so the drop shows the picture as it was and not pixels this drop has
    // just painted; each drop copies the whole canvas.
    const Canvas before = canvas;
    const int x0 = static_cast<int>(centre.X - radius - 3), x1 = static_cast<int>(centre.X + radius + 3);
    const int y0 = static_cast<int>(centre.Y - radius - 3), y1 = static_cast<int>(centre.Y + radius + 3);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // At has no bounds check, and Sample on before is done only for pixels kept here.
            if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height())
                continue;
            const float dx = x + 0.5f - centre.X, dy = y + 0.5f - centre.Y;
            const float d = std::hypot(dx, dy);
            // Its soft shadow falls down and to the right.
            const float shadow = Clamp01(radius + 1.5f - std::hypot(dx - 1.2f, dy - 1.6f)) * 0.35f;
            canvas.Blend(x, y, Colour{0.02f, 0.05f, 0.03f}, shadow);
            const float cover = Clamp01(radius - d + 0.5f);
            if (cover <= 0)
                continue;
            const float edge = d / radius;
            // Samples the opposite side of the centre at 0.7 of the offset, raised by 0.6 radius,
            // so the drop shows a flipped view of what lies above it.
            Colour seen = before.Sample(centre.X - dx * 0.7f, centre.Y - dy * 0.7f - radius * 0.6f);
            // Brighter through the middle and darker toward the edge, weighted by edge³.
            seen = Mix(Scale(seen, 1.35f), Scale(seen, 0.55f), edge * edge * edge);
            // A small bright glint toward the upper left of the drop.
            const float glint = Clamp01(radius * 0.28f - std::hypot(dx + radius * 0.35f, dy + radius * 0.4f) + 0.6f);
            canvas.Blend(x, y, Mix(seen, Colour{0.95f, 0.97f, 0.95f}, glint), cover);
        }
}

} // namespace mironea::assets
