// User-perceived characters: a code point with its combining marks, an emoji sequence, a flag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mironea::text {

// The text cut into its characters, in order; joined again they give the text.
std::vector<std::u16string> SplitCharacters(std::u16string_view text);

std::size_t CountCharacters(std::u16string_view text);

// The text of the first count characters (the whole text when it has fewer).
std::u16string_view FirstCharacters(std::u16string_view text, std::size_t count);

} // namespace mironea::text
