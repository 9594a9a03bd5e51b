// Painting, blurring and downsampling of the generators' floating-point pictures.
#include "assets/tools/Canvas.h"

#include <algorithm>
#include <cmath>

namespace mironea::assets {

Colour Mix(Colour a, Colour b, float t)
{
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

Colour Scale(Colour c, float k)
{
    return {c.R * k, c.G * k, c.B * k};
}

Colour Add(Colour a, Colour b)
{
    return {a.R + b.R, a.G + b.G, a.B + b.B};
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// Works with edge0 > edge1 as a falling curve, as in SmoothStep(0.1f, −0.7f, dy). Edges 0 and 150
// at x = 75 give t = 0.5 and 0.5.
float SmoothStep(float edge0, float edge1, float x)
{
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

namespace {

// These operators let BoxPass add and scale Colour the same way it does float.
Colour operator+(Colour a, Colour b)
{
    return Add(a, b);
}
Colour operator-(Colour a, Colour b)
{
    return Add(a, Scale(b, -1));
}
Colour operator*(Colour a, float k)
{
    return Scale(a, k);
}

// One running-sum box pass along a line of count values spaced stride apart.
template <typename T>
void BoxPass(std::vector<T>& plane, std::vector<T>& line, int start, int stride, int count, int radius)
{
    // Indices are clamped, so a window that runs past either end repeats the edge value.
    auto at = [&](int i) { return plane[start + std::clamp(i, 0, count - 1) * stride]; };
    T sum{};
    // The window for i = 0 covers −radius..radius, 2·radius + 1 values.
    for (int i = -radius; i <= radius; ++i)
        sum = sum + at(i);
    const float scale = 1.0f / (2 * radius + 1);
    for (int i = 0; i < count; ++i) {
        // Results go to line first because at() still reads plane for later windows; writing in
        // place would feed blurred values back into the running sum.
        line[i] = sum * scale;
        sum = sum + at(i + radius + 1) - at(i - radius);
    }
    for (int i = 0; i < count; ++i)
        plane[start + i * stride] = line[i];
}

// Three box passes each way come close to a Gaussian blur of about this radius.
template <typename T> void BlurPlane(std::vector<T>& plane, int width, int height, float radius)
{
    // The radius is rounded to a whole box of at least 1: 0.8 and 1.2 give 1, and 1.5 gives 2
    // because lround rounds halves away from zero.
    const int box = std::max(1, static_cast<int>(std::lround(radius)));
    std::vector<T> line(std::max(width, height));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            BoxPass(plane, line, y * width, 1, width, box);
        for (int x = 0; x < width; ++x)
            BoxPass(plane, line, x, width, height, box);
    }
}

} // namespace

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width)
    , height_(height)
    , pixels_(width * height, fill)
{
}

Colour Canvas::Sample(float x, float y) const
{
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, width_ - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, height_ - 1);
    const int x1 = std::min(x0 + 1, width_ - 1);
    const int y1 = std::min(y0 + 1, height_ - 1);
    // fx and fy are clamped so a sample beyond the edge uses the edge pixel.
    const float fx = Clamp01(x - x0);
    const float fy = Clamp01(y - y0);
    return Mix(Mix(At(x0, y0), At(x1, y0), fx), Mix(At(x0, y1), At(x1, y1), fx), fy);
}

void Canvas::Blend(int x, int y, Colour c, float alpha)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0)
        return;
    Colour& p = At(x, y);
    p = Mix(p, c, std::min(alpha, 1.0f));
}

void Canvas::Blur(float radius)
{
    BlurPlane(pixels_, width_, height_, radius);
}

void Mask::Blur(float radius)
{
    BlurPlane(values_, width_, height_, radius);
}

Mask Mask::Downsampled(int factor) const
{
    // Integer division drops the last rows and columns when the size is not a multiple of factor.
    Mask out(width_ / factor, height_ / factor);
    const float scale = 1.0f / (factor * factor);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            float sum = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    sum += At(x * factor + dx, y * factor + dy);
            out.At(x, y) = sum * scale;
        }
    return out;
}

} // namespace mironea::assets
