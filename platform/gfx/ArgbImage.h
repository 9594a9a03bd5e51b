// A decoded picture: its size and one 0xAARRGGBB value per pixel, rows top to bottom.
#pragma once

#include <cstdint>
#include <vector>

namespace mironea::gfx {

struct ArgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

} // namespace mironea::gfx
