// Writing finished pictures: 24-bit BMP through SDL, baseline JPEG through libjpeg.
#pragma once

#include "assets/tools/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mironea::assets {

// 8-bit RGB pixels, row by row from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Pixels(int w, int h)
        : width(w)
        , height(h)
        , rgb(static_cast<std::size_t>(w) * h * 3, 0)
    {
    }
    std::uint8_t* At(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

std::uint8_t ToByte(float v);
Pixels Quantised(const Canvas& canvas);

// Both throw std::runtime_error naming the file when it cannot be written.
void WriteBmp24(const Pixels& pixels, const std::string& path);
void WriteBaselineJpeg(const Pixels& pixels, const std::string& path, int quality);

} // namespace mironea::assets
