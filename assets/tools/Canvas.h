// A floating-point RGB(A) picture the generators paint into before it is quantised to a file.
#pragma once

#include <vector>

namespace mironea::assets {

struct Point {
    float X, Y;
};

struct Colour {
    float R = 0, G = 0, B = 0;
};

Colour Mix(Colour a, Colour b, float t);
Colour Scale(Colour c, float k);
Colour Add(Colour a, Colour b);

class Canvas {
public:
    Canvas(int width, int height, Colour fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour& At(int x, int y) { return pixels_[y * width_ + x]; }
    const Colour& At(int x, int y) const { return pixels_[y * width_ + x]; }
    Colour Sample(float x, float y) const;

    // Lays colour over the pixel with the given opacity.
    void Blend(int x, int y, Colour c, float alpha);
    void Blur(float radius);

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// A coverage map (0..1 per pixel) kept beside a canvas.
class Mask {
public:
    Mask(int width, int height)
        : width_(width)
        , height_(height)
        , values_(width * height, 0.0f)
    {
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    float& At(int x, int y) { return values_[y * width_ + x]; }
    float At(int x, int y) const { return values_[y * width_ + x]; }
    // Averages factor × factor blocks; sprites are drawn large and brought down to size.
    Mask Downsampled(int factor) const;
    void Blur(float radius);

private:
    int width_;
    int height_;
    std::vector<float> values_;
};

float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float x);

} // namespace mironea::assets
