// Premultiplied painting and compositing of background layers.
#include "assets/tools/Layer.h"

namespace mironea::assets {

// Off-canvas pixels and zero or negative opacity change nothing. A coat at 0.5 on an empty pixel
// gives alpha 0.5, and a second gives 0.75.
void Layer::Paint(int x, int y, Colour c, float opacity)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || opacity <= 0)
        return;
    const float a = Clamp01(opacity);
    colour_.At(x, y) = Add(Scale(c, a), Scale(colour_.At(x, y), 1 - a));
    alpha_.At(x, y) = a + alpha_.At(x, y) * (1 - a);
}

// Colour and alpha get the same radius, so they stay matched in premultiplied form.
void Layer::Blur(float radius)
{
    colour_.Blur(radius);
    alpha_.Blur(radius);
}

void Layer::DrawOnto(Canvas& target) const
{
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            Colour& p = target.At(x, y);
            // Colour is already premultiplied, so it is added without scaling by alpha.
            p = Add(colour_.At(x, y), Scale(p, 1 - Clamp01(alpha_.At(x, y))));
        }
}

} // namespace mironea::assets
