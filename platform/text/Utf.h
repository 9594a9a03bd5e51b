// Conversions between UTF-8, UTF-16 and code points; malformed input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace mironea::text {

bool IsValidUtf8(std::string_view bytes);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u32string Utf8ToUtf32(std::string_view utf8);

} // namespace mironea::text
