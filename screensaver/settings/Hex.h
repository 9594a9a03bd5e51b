// Lowercase hexadecimal text of bytes, as the password keys store them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mironea::settings {

std::string ToLowerHex(std::span<const std::uint8_t> bytes);

// Fills out from text that holds exactly 2 * out.size() lowercase hexadecimal digits; false otherwise.
bool ParseLowerHex(std::string_view text, std::span<std::uint8_t> out);

// The bytes of text that holds exactly 2 * Size lowercase hexadecimal digits; nullopt otherwise.
template <std::size_t Size> std::optional<std::array<std::uint8_t, Size>> ParseLowerHex(std::string_view text)
{
    std::array<std::uint8_t, Size> bytes{};
    if (!ParseLowerHex(text, bytes))
        return std::nullopt;
    return bytes;
}

} // namespace mironea::settings
