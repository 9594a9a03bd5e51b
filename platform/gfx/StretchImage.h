// A picture stretched to any size, proportions not kept, in the quality a photo viewer gives it.
#pragma once

#include "platform/gfx/ArgbImage.h"

namespace mironea::gfx {

// Enlarged or slightly reduced with bilinear filtering; reduced further, each pixel averages the
// source pixels it covers, so that nothing flickers or aliases. Transparent pixels leave no fringe.
// A size below 1 × 1 gives an empty picture.
ArgbImage StretchImage(const ArgbImage& source, int width, int height);

} // namespace mironea::gfx
