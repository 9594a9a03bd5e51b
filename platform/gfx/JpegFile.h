// Decodes JPEG pictures with libjpeg into opaque ARGB.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/gfx/ArgbImage.h"

namespace mironea::gfx {

// On failure *error says why, naming the file.
std::optional<ArgbImage> ReadJpeg(const std::string& path, std::string* error);

// A picture held in memory, decoded at the smallest of libjpeg's scales (n/8 of its size) that is
// at least minWidth × minHeight, or at full size when no scale is that large; libjpeg's scaling
// keeps detail that stretching a full-size picture down would lose.
std::optional<ArgbImage> DecodeJpegAtLeast(
    const unsigned char* data, std::size_t size, int minWidth, int minHeight, std::string* error);

} // namespace mironea::gfx
