// The outline of a pointed leaf blade, shared by the board's leaf and the garden's leaves.
#pragma once

#include "assets/tools/Canvas.h"

namespace mironea::assets {

// Where a point lies relative to the blade: u along the axis (0 base, 1 tip), v across it in pixels.
struct BladeCoordinates {
    float U, V;
};

struct Blade {
    Point Base;
    Point Tip;
    float MaxHalfWidth;

    BladeCoordinates Coordinates(Point p) const;
    // Half the blade's width at u; upper (v < 0) and lower halves differ a little.
    float HalfWidth(float u, float v) const;
    bool Contains(Point p) const;
};

} // namespace mironea::assets
