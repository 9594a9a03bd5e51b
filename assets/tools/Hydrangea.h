// Hydrangea heads, the broad leaves around them, and raindrops resting on them.
#pragma once

#include "assets/tools/Blade.h"
#include "assets/tools/Layer.h"
#include "assets/tools/Noise.h"

namespace mironea::assets {

struct HydrangeaHead {
    Point Centre;
    float Radius;
    float Hue; // 0 blue, 0.5 lavender, 1 violet pink
};

void PaintHydrangeaHead(Layer& layer, const HydrangeaHead& head, Dice& dice);
// brightness scales the leaf's greens: leaves in shade are darker.
void PaintGardenLeaf(Layer& layer, const Blade& blade, float brightness);
// A drop refracts what lies under it, upside down, and catches one highlight.
void PaintRainDrop(Canvas& canvas, Point centre, float radius);

} // namespace mironea::assets
