// The proverbs of a board: used flags and their resets, preference for added entries, pool
// exhaustion and boards of many short readings.
#include "screensaver/play/Game.h"
#include "tests/play/support/BoardChecks.h"
#include "tests/play/support/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace mironea::play::testing {
namespace {

// Sets up boards through SetupBoard on a fixture and checks which proverbs it chooses. Each test
// sets the used flags, their counts and PreferAdded on the fixture's state before a setup, then
// reads the chosen numbers from the first BoardProverbCount slots. ExpectSoundBoard holds the
// checks every setup must pass: 80 characters, no repeated proverb, counts that match their flags,
// and every chosen proverb flagged used. The checks on chosen numbers treat 167 and up as added
// entries and 166 and below as built-ins.
struct Board : PlayFixture {
    explicit Board(std::vector<catalogue::ProverbEntry> added = {})
        : PlayFixture(11, std::move(added))
    {
    }
};

std::vector<int> OnBoard(const GameState& state)
{
    // Only the first BoardProverbCount entries form the board; the slots past it are left out.
    return {state.BoardProverbs.begin(), state.BoardProverbs.begin() + state.BoardProverbCount};
}

int TrueFlags(const std::vector<bool>& flags)
{
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

// Built-in numbers, shortest reading first.
std::vector<int> BuiltinsShortestFirst(const catalogue::Catalogue& catalogue)
{
    std::vector<int> numbers(catalogue::Catalogue::BuiltinCount);
    // Built-in numbers start at 1, so the list runs from 1 to BuiltinCount. The stable sort keeps
    // readings of equal length in ascending number order, so the shortest-first order is the same
    // on every run.
    std::iota(numbers.begin(), numbers.end(), 1);
    std::stable_sort(numbers.begin(), numbers.end(),
        [&](int a, int b) { return catalogue.Entry(a).Reading.size() < catalogue.Entry(b).Reading.size(); });
    return numbers;
}

void ExpectSoundBoard(const Board& board)
{
    const std::vector<int> numbers = OnBoard(board.state);
    EXPECT_EQ(CountCharacters(board.state), 80);
    EXPECT_LE(board.state.BoardProverbCount, MaxBoardProverbs);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    // The counts are kept beside the flags, so a setup that sets a flag without counting it, or
    // counts without setting one, fails here.
    EXPECT_EQ(board.state.BuiltinUsedCount, TrueFlags(board.state.BuiltinUsed));
    EXPECT_EQ(board.state.AddedUsedCount, TrueFlags(board.state.AddedUsed));
    for (int number : numbers) {
        // Added entries are flagged by their offset from FirstAddedNumber and built-ins by their
        // own number.
        const bool used = number >= catalogue::Catalogue::FirstAddedNumber
            ? board.state.AddedUsed[number - catalogue::Catalogue::FirstAddedNumber]
            : board.state.BuiltinUsed[number];
        EXPECT_TRUE(used) << "proverb " << number;
    }
}

// Describes one setup that starts with proverbs 1 to usedBefore flagged used; cleared says whether
// SetupBoard must drop those flags before it chooses.
struct ResetCase {
    const char* name;
    int usedBefore;
    bool cleared;
};

class BuiltinResetTest : public ::testing::TestWithParam<ResetCase> { };

TEST_P(BuiltinResetTest, FlagsAreClearedOnceTenOrFewerProverbsAreUnused)
{
    Board board;
    for (int number = 1; number <= GetParam().usedBefore; ++number)
        board.state.BuiltinUsed[number] = true;
    // The count is set by hand to match the flags, so a failure points at the reset and not at a
    // mismatch made by the test.
    board.state.BuiltinUsedCount = GetParam().usedBefore;
    board.game.SetupBoard();

    // With 166 built-ins, 150 used leaves 16 unused and the old flags stay, while 156 leaves 10
    // and they are cleared. The board has no added entries, so each chosen proverb adds one to the
    // count.
    const int kept = GetParam().cleared ? 0 : GetParam().usedBefore;
    EXPECT_EQ(board.state.BuiltinUsedCount, kept + board.state.BoardProverbCount);
    ExpectSoundBoard(board);
}

INSTANTIATE_TEST_SUITE_P(UsedCounts, BuiltinResetTest,
    ::testing::Values(ResetCase{"Used150Kept", 150, false}, ResetCase{"Used156Cleared", 156, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ProverbChoiceTest, PreferredAddedEntriesFillTheFirstSlotsInRandomOrder)
{
    // Three added entries, numbered 167 to 169, each given its own reading length and first
    // character.
    Board board({AddedEntry(6), AddedEntry(7, u'か'), AddedEntry(8, u'さ')});
    board.state.PreferAdded = true;
    std::set<std::vector<int>> orders;
    // The board is reused, so from the second setup on all three added entries are already flagged
    // used and must still come first. Sixty setups give the random order many chances to differ.
    for (int i = 0; i < 60; ++i) {
        board.game.SetupBoard();
        const std::vector<int> numbers = OnBoard(board.state);
        const std::vector<int> firstThree(numbers.begin(), numbers.begin() + 3);
        EXPECT_EQ(std::set<int>(firstThree.begin(), firstThree.end()), (std::set<int>{167, 168, 169}));
        EXPECT_TRUE(std::all_of(numbers.begin() + 3, numbers.end(), [](int p) { return p <= 166; }));
        ExpectSoundBoard(board);
        orders.insert(firstThree);
    }
    // Seeing more than one order across the setups shows that the added entries are shuffled and
    // not laid in number order.
    EXPECT_GT(orders.size(), 1u);
}

// Describes a setup with only a few proverbs left unused: the unusedBuiltins shortest built-ins,
// plus the added entries when they are preferred.
struct ExhaustionCase {
    const char* name;
    bool preferAdded;
    int addedCount;
    int unusedBuiltins; // the shortest ones stay unused
};

class PoolExhaustionTest : public ::testing::TestWithParam<ExhaustionCase> { };

TEST_P(PoolExhaustionTest, AnEmptiedPoolIsReleasedAndTheBoardStillFills)
{
    const ExhaustionCase& exhaustion = GetParam();
    std::vector<catalogue::ProverbEntry> added;
    for (int i = 0; i < exhaustion.addedCount; ++i)
        added.push_back(AddedEntry(2, static_cast<char16_t>(u'な' + i)));
    Board board(added);
    board.state.PreferAdded = exhaustion.preferAdded;
    // Without the preference every added entry starts used, so only the built-in leftovers remain
    // in the pool.
    if (!exhaustion.preferAdded)
        std::fill(board.state.AddedUsed.begin(), board.state.AddedUsed.end(), true);
    board.state.AddedUsedCount = exhaustion.preferAdded ? 0 : exhaustion.addedCount;
    const std::vector<int> shortestFirst = BuiltinsShortestFirst(board.catalogue);
    // Flags every number past the first unusedBuiltins of the shortest-first list. With 8, the
    // eight shortest readings are the only unused built-ins.
    for (std::size_t i = exhaustion.unusedBuiltins; i < shortestFirst.size(); ++i)
        board.state.BuiltinUsed[shortestFirst[i]] = true;
    board.state.BuiltinUsedCount = catalogue::Catalogue::BuiltinCount - exhaustion.unusedBuiltins;

    board.game.SetupBoard();

    ExpectSoundBoard(board);
    const std::vector<int> numbers = OnBoard(board.state);
    // Every leftover must be on the board, because the pool may only be released after its last
    // unused proverbs have been placed.
    for (int i = 0; i < exhaustion.unusedBuiltins; ++i) {
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), shortestFirst[i]), numbers.end())
            << "an unused proverb was passed over before the pool was released";
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, PoolExhaustionTest,
    ::testing::Values(ExhaustionCase{"BuiltinPoolWithAddedPreferred", true, 3, 8},
        ExhaustionCase{"WholeCatalogueWithShortLeftovers", false, 0, 11}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Describes many added entries with readings of readingLength characters, which the board must
// combine to fill exactly 80 characters.
struct ShortReadingsCase {
    const char* name;
    bool preferAdded;
    int addedCount;
    int readingLength;
};

class ShortReadingsTest : public ::testing::TestWithParam<ShortReadingsCase> { };

TEST_P(ShortReadingsTest, TwentySlotsAlwaysHoldExactly80Characters)
{
    const ShortReadingsCase& shortReadings = GetParam();
    std::vector<catalogue::ProverbEntry> added;
    for (int i = 0; i < shortReadings.addedCount; ++i)
        added.push_back(AddedEntry(shortReadings.readingLength, static_cast<char16_t>(u'ぁ' + i % 80)));
    Board board(added);
    board.state.PreferAdded = shortReadings.preferAdded;
    int boardsWithAdded = 0;
    for (int i = 0; i < 100; ++i) {
        board.game.SetupBoard();
        ExpectSoundBoard(board);
        const std::vector<int> numbers = OnBoard(board.state);
        // Counts a board once, whatever number of added entries it holds; numbers above 166 are
        // added entries.
        boardsWithAdded += std::any_of(numbers.begin(), numbers.end(), [](int p) { return p > 166; });
    }
    // Added entries must appear on more than half of the 100 boards, whether they are preferred or
    // not.
    EXPECT_GT(boardsWithAdded, 50);
}

INSTANTIATE_TEST_SUITE_P(Readings, ShortReadingsTest,
    ::testing::Values(ShortReadingsCase{"PreferredTwoCharacterReadings", true, 25, 2},
        ShortReadingsCase{"ManyOneCharacterReadings", false, 600, 1},
        ShortReadingsCase{"PreferredOneCharacterReadings", true, 40, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace mironea::play::testing
