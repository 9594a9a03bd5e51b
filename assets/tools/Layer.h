// A transparent painting layer of the background, blurred on its own for depth of field, then laid over.
#pragma once

#include "assets/tools/Canvas.h"

namespace mironea::assets {

class Layer {
public:
    Layer(int width, int height)
        : colour_(width, height)
        , alpha_(width, height)
    {
    }

    int Width() const { return colour_.Width(); }
    int Height() const { return colour_.Height(); }
    // Paints colour over what the layer holds, with the given opacity.
    void Paint(int x, int y, Colour c, float opacity);
    void Blur(float radius);
    void DrawOnto(Canvas& target) const;

private:
    Canvas colour_; // premultiplied by alpha, so blurring does not darken the edges
    Mask alpha_;
};

} // namespace mironea::assets
