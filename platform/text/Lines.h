// Splits text into lines the way a Windows string list loads a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mironea::text {

// CR LF, a lone CR and a lone LF each end a line; a NUL ends the text. A line break at the
// very end adds no empty line, and empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace mironea::text
