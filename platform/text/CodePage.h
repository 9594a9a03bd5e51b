// Turns the bytes of a text file into UTF-8, whether the file was written as UTF-8 or as Shift-JIS.
#pragma once

#include <string>
#include <string_view>

namespace mironea::text {

// A leading UTF-8 BOM is skipped. Valid UTF-8 is kept as is; anything else is read as CP932,
// and bytes that CP932 cannot decode become U+FFFD.
std::string DecodeToUtf8(std::string_view bytes);

} // namespace mironea::text
