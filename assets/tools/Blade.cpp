// Geometry of an ovate blade with a pointed tip and a slightly wavy rim.
#include "assets/tools/Blade.h"

#include <cmath>

namespace mironea::assets {

// U is the projection on the axis divided by its length (0 at Base, 1 at Tip); V is the signed
// distance from the axis in pixels.
BladeCoordinates Blade::Coordinates(Point p) const
{
    const float dx = Tip.X - Base.X, dy = Tip.Y - Base.Y;
    const float length = std::hypot(dx, dy);
    const float ax = dx / length, ay = dy / length;
    const float rx = p.X - Base.X, ry = p.Y - Base.Y;
    return {(rx * ax + ry * ay) / length, rx * -ay + ry * ax};
}

float Blade::HalfWidth(float u, float v) const
{
    // Nothing lies beyond the base or the tip, so Contains is false there.
    if (u <= 0 || u >= 1)
        return 0;
    constexpr float Pi = 3.14159265f;
    // sin(π·u^0.72) peaks where u^0.72 = 0.5, at u ≈ 0.38, so the widest part sits nearer the
    // base, giving the ovate outline.
    const float shape = std::pow(std::sin(Pi * std::pow(u, 0.72f)), 0.85f);
    const float side = v < 0 ? 0.94f : 1.0f;
    const float ripple = 1.0f + 0.025f * std::sin(u * 46.0f);
    return MaxHalfWidth * shape * side * ripple;
}

bool Blade::Contains(Point p) const
{
    const BladeCoordinates b = Coordinates(p);
    return std::abs(b.V) < HalfWidth(b.U, b.V);
}

} // namespace mironea::assets
