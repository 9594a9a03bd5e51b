// Lowercase hexadecimal text of bytes, as the password keys store them.
#include "screensaver/settings/Hex.h"

#include <sodium.h>

#include <algorithm>

namespace mironea::settings {

std::string ToLowerHex(std::span<const std::uint8_t> bytes)
{
    std::string text(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

bool ParseLowerHex(std::string_view text, std::span<std::uint8_t> out)
{
    // sodium_hex2bin also takes capitals; the stored form is lowercase only.
    auto isLowerHexDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (text.size() != out.size() * 2 || !std::all_of(text.begin(), text.end(), isLowerHexDigit))
        return false;
    std::size_t written = 0;
    return sodium_hex2bin(out.data(), out.size(), text.data(), text.size(), nullptr, &written, nullptr) == 0
        && written == out.size();
}

} // namespace mironea::settings
