// A picture stretched to any size, proportions not kept, with bilinear filtering.
#pragma once

#include "platform/gfx/ArgbImage.h"

namespace mironea::gfx {

// A size below 1 × 1 gives an empty picture.
ArgbImage StretchImage(const ArgbImage& source, int width, int height);

} // namespace mironea::gfx
