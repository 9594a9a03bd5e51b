// A decoded picture: its size and one 0xAARRGGBB value per pixel, rows top to bottom.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mironea::gfx {

struct ArgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

inline bool AllOpaque(const ArgbImage& image)
{
    return std::all_of(image.Pixels.begin(), image.Pixels.end(), [](std::uint32_t argb) { return (argb >> 24) == 0xFF; });
}

} // namespace mironea::gfx
