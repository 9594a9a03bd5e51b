// A decoded picture: its size and one 0xAARRGGBB value per pixel, rows top to bottom.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace mironea::gfx {

struct ArgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// The largest picture read from a file, on each side: beyond any screen and any picture we ship
// (the largest is 800 × 600), and 256 MB decoded. A header claiming more is refused before a pixel
// is decoded, so a small damaged file cannot make us decode for minutes or take gigabytes.
inline constexpr long MaxPictureSide = 8192;

inline bool WithinPictureLimit(long width, long height)
{
    return width <= MaxPictureSide && height <= MaxPictureSide;
}

inline std::string PictureLimitRefusal(long width, long height)
{
    return std::to_string(width) + " × " + std::to_string(height) + " pixels is larger than "
        + std::to_string(MaxPictureSide) + " × " + std::to_string(MaxPictureSide);
}

inline bool AllOpaque(const ArgbImage& image)
{
    return std::all_of(image.Pixels.begin(), image.Pixels.end(), [](std::uint32_t argb) { return (argb >> 24) == 0xFF; });
}

} // namespace mironea::gfx
