// The preview picture built into the program: a 450 × 338 baseline JPEG of the running scene.
#pragma once

#include <cstddef>

namespace mironea::host {

extern const unsigned char PreviewJpeg[];
extern const std::size_t PreviewJpegSize;

} // namespace mironea::host
