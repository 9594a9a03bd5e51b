// Writing finished pictures: 24-bit BMP through SDL, baseline JPEG through libjpeg.
#pragma once

#include "assets/tools/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mironea::assets {

// 8-bit RGB pixels, row by row from the top.
struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> RgbBytes;

    Pixels(int w, int h)
        : Width(w)
        , Height(h)
        , RgbBytes(static_cast<std::size_t>(w) * h * 3, 0)
    {
    }
    std::uint8_t* At(int x, int y) { return &RgbBytes[(static_cast<std::size_t>(y) * Width + x) * 3]; }
};

std::uint8_t ToByte(float v);
Pixels Quantised(const Canvas& canvas);

// Both throw std::runtime_error naming the file when it cannot be written.
void WriteBmp24(const Pixels& pixels, const std::string& path);
void WriteBaselineJpeg(const Pixels& pixels, const std::string& path, int quality);

} // namespace mironea::assets
