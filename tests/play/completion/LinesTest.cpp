// The collected text and the written form cut into their display lines.
#include "platform/text/Characters.h"
#include "screensaver/play/TextLines.h"
#include "tests/play/support/HandBoard.h"

#include <gtest/gtest.h>

namespace mironea::play::testing {
namespace {

// Feeds texts of known character counts through the line layout for the collected text and for the
// written form. Each test checks the line lengths, checks that joining the lines gives the text
// back, and checks that each layout renders once. Every case runs with three kinds of character,
// so a split that counted UTF-16 units instead of characters would show as wrong lengths or as a
// broken pair or mark.
struct LineCase {
    const char* name;
    int length;
    std::vector<std::size_t> lineLengths;
};

// Lines count characters, whatever number of UTF-16 units each takes: kana of one unit, an emoji
// of two, a kana with a combining mark.
enum class Kind { Kana, Emoji, Marked };

// Builds length characters of one kind. The kana step through consecutive code units from ぁ, so
// each character differs.
std::u16string Text(int length, Kind kind)
{
    std::u16string text;
    for (int i = 0; i < length; ++i) {
        switch (kind) {
        case Kind::Kana:
            text += static_cast<char16_t>(u'ぁ' + i);
            break;
        case Kind::Emoji:
            // One character stored as a surrogate pair of two units.
            text += u"😀";
            break;
        case Kind::Marked:
            // Two units that count as one character: a kana followed by a combining mark.
            text += u"か\u3099";
            break;
        }
    }
    return text;
}

std::size_t Characters(const std::u16string& line)
{
    return text::CountCharacters(line);
}

class CollectedLinesTest : public ::testing::TestWithParam<LineCase> { };

TEST_P(CollectedLinesTest, SplitAfter35Characters)
{
    for (Kind kind : {Kind::Kana, Kind::Emoji, Kind::Marked}) {
        // A fresh board for each kind keeps the render counts starting from zero.
        HandBoard board;
        board.state.Collected = Text(GetParam().length, kind);
        LayoutCollectedLines(board.state, board.host);

        const std::vector<std::size_t> lengths{
            Characters(board.state.CollectedLine[0]), Characters(board.state.CollectedLine[1])};
        EXPECT_EQ(lengths, GetParam().lineLengths) << static_cast<int>(kind);
        // Joining the lines must give the whole text back, so nothing is dropped or cut inside a
        // pair or a mark.
        EXPECT_EQ(board.state.CollectedLine[0] + board.state.CollectedLine[1], board.state.Collected);
        EXPECT_EQ(board.host.firstLineRenders.size(), 1u);
    }
}

// The first line takes up to 35 characters and the rest goes to the second: 36 splits as 35 and 1,
// and 70 as 35 and 35.
INSTANTIATE_TEST_SUITE_P(Lengths, CollectedLinesTest,
    ::testing::Values(LineCase{"Empty", 0, {0, 0}}, LineCase{"Exactly35", 35, {35, 0}},
        LineCase{"Reading36", 36, {35, 1}}, LineCase{"Long70", 70, {35, 35}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class WrittenFormLinesTest : public ::testing::TestWithParam<LineCase> { };

TEST_P(WrittenFormLinesTest, SplitIntoLinesOf20AndShownAtOnce)
{
    for (Kind kind : {Kind::Kana, Kind::Emoji, Kind::Marked}) {
        HandBoard board;
        board.state.ShownWrittenForm = Text(GetParam().length, kind);
        // ShowWrittenForm must split ShownWrittenForm into lines of 20, render them once and
        // present one frame.
        board.game.ShowWrittenForm();

        std::vector<std::size_t> lengths;
        std::u16string joined;
        for (const std::u16string& line : board.state.WrittenFormLine) {
            lengths.push_back(Characters(line));
            joined += line;
        }
        EXPECT_EQ(lengths, GetParam().lineLengths) << static_cast<int>(kind);
        EXPECT_EQ(joined, board.state.ShownWrittenForm);
        EXPECT_EQ(board.host.writtenFormRenders, 1);
        EXPECT_EQ(board.host.presentedFrames, 1);
    }
}

// Each line takes up to 20 characters: 41 gives 20, 20 and 1, and 60 fills all three lines.
INSTANTIATE_TEST_SUITE_P(Lengths, WrittenFormLinesTest,
    ::testing::Values(LineCase{"Exactly20", 20, {20, 0, 0}}, LineCase{"Length21", 21, {20, 1, 0}},
        LineCase{"Exactly40", 40, {20, 20, 0}}, LineCase{"Length41", 41, {20, 20, 1}},
        LineCase{"Exactly60", 60, {20, 20, 20}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace mironea::play::testing
