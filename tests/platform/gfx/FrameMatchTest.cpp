// MatchFrames: the sprites two frames keep in common, in order, found around sprites put in, taken
// out or changed, within a bounded number of comparisons.
#include "platform/gfx/FrameMatch.h"

#include <string>

#include <gtest/gtest.h>

namespace mironea::gfx {
namespace {

// Frames written as letters, one per sprite: equal letters are the same sprite unchanged.
FrameMatch Match(const std::string& before, const std::string& after)
{
    return MatchFrames(before.size(), after.size(), [&](std::size_t i, std::size_t j) { return before[i] == after[j]; });
}

std::string Marks(const std::vector<bool>& kept)
{
    std::string marks;
    for (bool k : kept)
        marks += k ? '1' : '0';
    return marks;
}

std::string Kept(const std::string& frame, const std::vector<bool>& kept)
{
    std::string letters;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (kept[i])
            letters += frame[i];
    }
    return letters;
}

TEST(MatchFrames, KeepsEverySpriteThatStaysInOrder)
{
    struct Case {
        const char* name;
        std::string before, after, keptBefore, keptAfter;
    };
    const Case cases[] = {
        {"the same frame", "ABCD", "ABCD", "1111", "1111"},
        {"one changed in place", "ABCD", "AXCD", "1011", "1011"},
        {"one taken out", "ABCDE", "ABDE", "11011", "1111"},
        {"one put in", "ABCD", "ABXCD", "1111", "11011"},
        {"the first taken out", "ABC", "BC", "011", "11"},
        {"one put in at the end", "ABC", "ABCX", "111", "1110"},
        {"one taken out and one changed far apart", "ABCDEFGH", "ABDEFXH", "11011101", "1111101"},
        {"one moved to the top", "ABCDE", "ACDEB", "10111", "11110"},
        {"all new", "ABC", "XYZW", "000", "0000"},
        {"from nothing", "", "AB", "", "00"},
        {"to nothing", "AB", "", "00", ""},
    };
    for (const Case& c : cases) {
        const FrameMatch match = Match(c.before, c.after);
        EXPECT_EQ(Marks(match.KeptBefore), c.keptBefore) << c.name;
        EXPECT_EQ(Marks(match.KeptAfter), c.keptAfter) << c.name;
        EXPECT_EQ(Kept(c.before, match.KeptBefore), Kept(c.after, match.KeptAfter))
            << c.name << ": the kept sprites are the same, in the same order";
    }
}

TEST(MatchFrames, KeptSpritesAreTheSameInTheSameOrderWhateverTheEdits)
{
    // Sprites swapped or repeated can be matched more than one way; any match must pair equal
    // sprites in order, and as many as the frames have in common.
    struct Case {
        std::string before, after;
        std::size_t common;
    };
    const Case cases[] = {
        {"AB", "BA", 1},
        {"AAB", "ABA", 2},
        {"ABCABC", "CBACBA", 3},
        {"AXBXCX", "XAXBXC", 5},
    };
    for (const Case& c : cases) {
        const FrameMatch match = Match(c.before, c.after);
        const std::string kept = Kept(c.before, match.KeptBefore);
        EXPECT_EQ(kept, Kept(c.after, match.KeptAfter)) << c.before << " to " << c.after;
        EXPECT_EQ(kept.size(), c.common) << c.before << " to " << c.after;
    }
}

TEST(MatchFrames, ALongChangedMiddleCostsBoundedComparisonsAndKeepsTheEnds)
{
    // 400 sprites replaced between a kept first and last one, with one of the old ones left among them.
    std::string before = "<" + std::string(400, 'a') + ">";
    std::string after = "<" + std::string(400, 'b') + ">";
    after[200] = 'a';
    std::size_t comparisons = 0;
    const FrameMatch match = MatchFrames(before.size(), after.size(), [&](std::size_t i, std::size_t j) {
        ++comparisons;
        return before[i] == after[j];
    });
    EXPECT_LE(comparisons, MostComparisons + 2 * before.size());
    EXPECT_TRUE(match.KeptBefore.front() && match.KeptBefore.back());
    EXPECT_TRUE(match.KeptAfter.front() && match.KeptAfter.back());
    EXPECT_EQ(Kept(before, match.KeptBefore), Kept(after, match.KeptAfter));
}

} // namespace
} // namespace mironea::gfx
