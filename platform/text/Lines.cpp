// Splits text into lines the way a Windows string list loads a file.
#include "platform/text/Lines.h"

#include <algorithm>

namespace mironea::text {

namespace {

// The length of the line break at pos: 2 for CR LF, 1 for a lone CR or LF, 0 at the end.
std::size_t LineBreakLength(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    if (text.substr(pos, 2) == "\r\n")
        return 2;
    return 1;
}

} // namespace

std::vector<std::string> SplitLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + LineBreakLength(text, end);
    }
    return lines;
}

} // namespace mironea::text
