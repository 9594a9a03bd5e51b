// Turns a picture drawn large with its coverage into a small colour-keyed sprite with clean edges.
#pragma once

#include "assets/tools/Canvas.h"
#include "assets/tools/ImageFiles.h"

#include <array>
#include <cstdint>

namespace mironea::assets {

using Rgb = std::array<std::uint8_t, 3>;

struct KeyStyle {
    Rgb Key; // the transparent colour; no sprite pixel may equal it
    Colour Edge; // partly covered pixels lean toward this instead of toward the key
    float MinCoverage; // below this a pixel becomes the key
};

// colour holds straight (not premultiplied) colours; both are factor times the sprite's size.
Pixels KeyedSprite(const Canvas& colour, const Mask& coverage, int factor, const KeyStyle& style);

} // namespace mironea::assets
