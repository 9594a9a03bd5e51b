// Trimming the blanks that the Windows profile functions ignore around names and values.
#pragma once

#include <string_view>

namespace mironea::profile {

inline std::string_view TrimBlanks(std::string_view s)
{
    constexpr std::string_view blanks = " \t\v\f";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

} // namespace mironea::profile
