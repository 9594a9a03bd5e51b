// Reads BMP pictures of 8 to 32 bits per pixel into ARGB.
#pragma once

#include <optional>
#include <string>

#include "platform/gfx/ArgbImage.h"

namespace mironea::gfx {

// Pictures without an alpha mask come out opaque, as GDI treats the fourth byte of a plain
// 32-bit picture as reserved. On failure *error says why, naming the file.
std::optional<ArgbImage> ReadBmp(const std::string& path, std::string* error);

} // namespace mironea::gfx
