// Splitting text into lines as a Windows string list does.
#include "platform/text/Lines.h"

#include <gtest/gtest.h>

namespace mironea::text {
namespace {

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// Makes GoogleTest print a case by its name.
void PrintTo(const LinesCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitLinesTest : public testing::TestWithParam<LinesCase> { };

TEST_P(SplitLinesTest, Splits)
{
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

using Lines = std::vector<std::string>;

// CR LF, a lone CR and a lone LF each end one line, and a trailing break adds no line. For
// example, "a\r\r\nb" gives "a", "" and "b". NUL ends the text, so NulFirst gives no lines.
INSTANTIATE_TEST_SUITE_P(Cases, SplitLinesTest,
    testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"OneLineWithoutBreak", "a", {"a"}},
        LinesCase{"TrailingBreakAddsNoLine", "a\n", {"a"}}, LinesCase{"LoneBreak", "\n", {""}},
        LinesCase{"AllThreeBreaks", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        LinesCase{"EmptyLineBetween", "a\n\nb", {"a", "", "b"}}, LinesCase{"CrBeforeCrLf", "a\r\r\nb", {"a", "", "b"}},
        LinesCase{"LfThenCrAreTwoBreaks", "a\n\rb", {"a", "", "b"}}, LinesCase{"TrailingCr", "a\r", {"a"}},
        LinesCase{"BlanksKept", " a \t\n ", {" a \t", " "}},
        LinesCase{"NulEndsText", std::string("a\nb\0c\nd", 7), {"a", "b"}},
        LinesCase{"NulFirst", std::string("\0a", 2), {}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace mironea::text
