// Decodes JPEG pictures with libjpeg into opaque ARGB.
#pragma once

#include <optional>
#include <string>

#include "platform/gfx/ArgbImage.h"

namespace mironea::gfx {

// On failure *error says why, naming the file.
std::optional<ArgbImage> ReadJpeg(const std::string& path, std::string* error);

} // namespace mironea::gfx
