// Board setup: the cut of the last proverb, the pick order, the speech and sound of a new board.
#include "platform/text/Characters.h"
#include "screensaver/play/Game.h"
#include "tests/play/support/BoardChecks.h"
#include "tests/play/support/PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace mironea::play::testing {
namespace {

// Passes any entries added to the catalogue on to the fixture.
struct Board : PlayFixture {
    explicit Board(std::vector<catalogue::ProverbEntry> added = {})
        : PlayFixture(7, std::move(added))
    {
    }
};

// The characters of one slot in the order of their Pos.
std::u16string PlacedText(const GameState& state, int slot)
{
    // The map sorts by Pos, so the text follows Pos however the cells lie on the board.
    std::map<int, std::u16string> byPos;
    for (const auto& row : state.Board) {
        for (const TMap& cell : row) {
            // Ch is a whole character, possibly several UTF-16 units.
            if (!cell.Empty() && cell.Slot == slot)
                byPos[cell.Pos] = cell.Ch;
        }
    }
    std::u16string text;
    for (const auto& [pos, ch] : byPos)
        text += ch;
    return text;
}

struct CutCase {
    const char* name;
    std::vector<int> readingLengths; // of the added entries, which fill the whole board
    PickupOrder kaitoMode;
};

class CutTest : public ::testing::TestWithParam<CutCase> { };

TEST_P(CutTest, TheCharactersBeyond80StartTheCollectedText)
{
    const CutCase& cutCase = GetParam();
    std::vector<catalogue::ProverbEntry> added;
    int total = 0;
    for (std::size_t i = 0; i < cutCase.readingLengths.size(); ++i) {
        // Each entry starts its reading 10 characters further on, so the readings differ.
        added.push_back(AddedEntry(cutCase.readingLengths[i], static_cast<char16_t>(u'あ' + 10 * i)));
        total += cutCase.readingLengths[i];
    }
    Board board(added);
    // PreferAdded makes the board use the added entries, as the count check below relies on.
    board.state.PreferAdded = true;
    board.state.KaitoMode = cutCase.kaitoMode;
    board.game.SetupBoard();

    const GameState& state = board.state;
    ASSERT_EQ(state.BoardProverbCount, static_cast<int>(added.size()));
    EXPECT_EQ(CountCharacters(state), 80);
    const int lastSlot = state.BoardProverbCount - 1;
    for (int slot = 0; slot < lastSlot; ++slot)
        EXPECT_EQ(PlacedText(state, slot), board.catalogue.Entry(state.BoardProverbs[slot]).Reading);

    const std::u16string& last = board.catalogue.Entry(state.BoardProverbs[lastSlot]).Reading;
    // For {20, 20, 20, 25}: total 85, cut 5, kept 20. FromStart collects the first 5 and places
    // the last 20; FromEnd places the first 20 and collects the last 5. With exactly 80 the cut is
    // 0 and nothing is collected.
    const std::size_t cut = total - 80;
    const std::size_t kept = last.size() - cut;
    const bool fromStart = cutCase.kaitoMode == PickupOrder::FromStart;
    EXPECT_EQ(state.Collected, fromStart ? last.substr(0, cut) : last.substr(kept));
    EXPECT_EQ(state.CollectedLine[0], state.Collected);
    const std::u16string placed = PlacedText(state, lastSlot);
    EXPECT_EQ(placed, fromStart ? last.substr(cut) : last.substr(0, kept));
    // FromStart picks first at Pos 1; FromEnd at the last placed Pos, 20 in the 85 case.
    EXPECT_EQ(state.FirstPickPos, fromStart ? 1 : static_cast<int>(placed.size()));
}

// With one reading of 100 there is a single slot: 80 placed, 20 collected, no earlier slots to
// compare.
INSTANTIATE_TEST_SUITE_P(Totals, CutTest,
    ::testing::Values(CutCase{"Exactly80FromStart", {20, 20, 20, 20}, PickupOrder::FromStart},
        CutCase{"Exactly80FromEnd", {20, 20, 20, 20}, PickupOrder::FromEnd},
        CutCase{"Total85FromStart", {20, 20, 20, 25}, PickupOrder::FromStart},
        CutCase{"Total85FromEnd", {20, 20, 20, 25}, PickupOrder::FromEnd},
        CutCase{"OneReadingLongerThanTheBoard", {100}, PickupOrder::FromEnd}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// An emoji or a kana with a combining mark takes more than one UTF-16 unit, and still one leaf.
TEST(BoardSetupTest, EachCellHoldsOneWholeCharacter)
{
    // All but あ take more than one UTF-16 unit: a combining mark, a surrogate pair, an emoji with
    // a skin-tone modifier.
    const std::vector<std::u16string> characters{u"か\u3099", u"😀", u"👍🏽", u"あ", u"e\u0301"};
    std::vector<catalogue::ProverbEntry> added;
    for (int proverb = 0; proverb < 4; ++proverb) {
        std::u16string reading;
        // 21 characters per reading, 84 in all, each reading starting one character further along
        // the list.
        for (int i = 0; i < 21; ++i)
            reading += characters[(proverb + i) % characters.size()];
        added.push_back({reading, u"追加", u""});
    }
    for (PickupOrder kaitoMode : {PickupOrder::FromStart, PickupOrder::FromEnd}) {
        Board board(added);
        board.state.PreferAdded = true;
        board.state.KaitoMode = kaitoMode;
        board.game.SetupBoard();
        const GameState& state = board.state;
        ASSERT_EQ(state.BoardProverbCount, 4);
        EXPECT_EQ(CountCharacters(state), 80);
        for (const auto& row : state.Board) {
            for (const TMap& cell : row) {
                if (!cell.Empty()) {
                    // Each cell holds one listed character whole, never a piece of one.
                    EXPECT_NE(std::find(characters.begin(), characters.end(), cell.Ch), characters.end());
                }
            }
        }
        const int lastSlot = state.BoardProverbCount - 1;
        for (int slot = 0; slot < lastSlot; ++slot)
            EXPECT_EQ(PlacedText(state, slot), board.catalogue.Entry(state.BoardProverbs[slot]).Reading);
        // 84 characters: the last reading's first (or last) 4 start the collected text.
        const std::u16string& last = board.catalogue.Entry(state.BoardProverbs[lastSlot]).Reading;
        const std::u16string placed = PlacedText(state, lastSlot);
        // Joined in pick order, the collected and placed text give back the whole last reading.
        EXPECT_EQ(kaitoMode == PickupOrder::FromStart ? state.Collected + placed : placed + state.Collected, last);
        // Counted in characters, not UTF-16 units, which would give more than 4 here.
        EXPECT_EQ(text::SplitCharacters(state.Collected).size(), 4u) << "KaitoMode " << static_cast<int>(kaitoMode);
    }
}

TEST(BoardSetupTest, IsLastMarksTheCharacterPickedLastInEachProverb)
{
    for (PickupOrder kaitoMode : {PickupOrder::FromStart, PickupOrder::FromEnd}) {
        Board board;
        board.state.KaitoMode = kaitoMode;
        board.game.SetupBoard();
        for (const auto& row : board.state.Board) {
            for (const TMap& cell : row) {
                if (cell.Empty())
                    continue;
                const int length = static_cast<int>(PlacedText(board.state, cell.Slot).size());
                // FromStart picks in Pos order, so the last pick is Pos equal to the length;
                // FromEnd ends at Pos 1.
                const int pickedLast = kaitoMode == PickupOrder::FromStart ? length : 1;
                EXPECT_EQ(cell.IsLast, cell.Pos == pickedLast) << "KaitoMode " << static_cast<int>(kaitoMode);
            }
        }
    }
}

struct KaitoModeCase {
    const char* name;
    PickupOrder kaitoMode;
    int minimumFromEnd; // of 400 boards
    int maximumFromEnd;
};

class KaitoModeTest : public ::testing::TestWithParam<KaitoModeCase> { };

TEST_P(KaitoModeTest, PickOrderOfTheBoards)
{
    Board board;
    board.state.KaitoMode = GetParam().kaitoMode;
    // Starting at End lets the unknown mode show that setups leave the direction as it was.
    board.state.PickDirection = PickFrom::End;
    int fromEnd = 0;
    for (int i = 0; i < 400; ++i) {
        board.game.SetupBoard();
        fromEnd += board.state.PickDirection == PickFrom::End ? 1 : 0;
    }
    EXPECT_GE(fromEnd, GetParam().minimumFromEnd);
    EXPECT_LE(fromEnd, GetParam().maximumFromEnd);
}

// For Both, 170 to 230 of 400 allows 200 plus or minus 30.
INSTANTIATE_TEST_SUITE_P(Modes, KaitoModeTest,
    ::testing::Values(KaitoModeCase{"AlwaysFromStart", PickupOrder::FromStart, 0, 0},
        KaitoModeCase{"AlwaysFromEnd", PickupOrder::FromEnd, 400, 400},
        KaitoModeCase{"BothAboutEqually", PickupOrder::Both, 170, 230},
        KaitoModeCase{"UnknownModeKeepsTheLastOrder", static_cast<PickupOrder>(7), 400, 400}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BoardSetupTest, EveryCharacterRestsOnItsLeafAfterASetup)
{
    Board board;
    // A leaf width other than the default shows CharacterHome using it, checked at the end.
    board.layout.LeafWidth = 61;
    board.game.SetupBoard();
    // The second setup starts from flights the first left behind.
    board.game.SetupBoard(); // over a board whose flights had been set up before
    for (int index = 0; index < CellCount; ++index) {
        const Point home = board.layout.CharacterHome(CellAt(index));
        const TFlight& flight = At(board.state.Flights, CellAt(index));
        EXPECT_EQ(flight.CurX, home.X) << index;
        EXPECT_EQ(flight.StartX, home.X) << index;
        EXPECT_EQ(flight.CurY, home.Y) << index;
        EXPECT_EQ(flight.StartY, home.Y) << index;
        EXPECT_FALSE(flight.Flying) << index;
    }
    // The cell {8, 3} puts 3 times the leaf width into its X: 130 + 183 + 17 = 330.
    EXPECT_EQ(board.layout.CharacterHome({8, 3}).X, 130 + 3 * 61 + 17);
}

TEST(BoardSetupTest, ANewBoardPreparesItsSpeechAndSoundsTheStartEffect)
{
    catalogue::ProverbEntry silent = AddedEntry(40);
    // With no speech text this entry gets nothing prepared; only the spoken entry's text is.
    silent.SpeechText.clear();
    catalogue::ProverbEntry spoken = AddedEntry(40, u'か');
    Board board({silent, spoken});
    board.state.PreferAdded = true;
    board.game.SetupBoard();

    EXPECT_EQ(board.host.prepared, std::vector<std::u16string>{spoken.SpeechText});
    EXPECT_EQ(board.host.sounds, std::vector<Sound>{Sound::BoardStart});
    // One round of messages per new board.
    EXPECT_EQ(board.host.messageRounds, 1);
    EXPECT_TRUE(board.state.WalkEnabled);
}

TEST(BoardSetupTest, ALeftoverCharacterDoesNotStopTheNextSetup)
{
    Board board;
    board.game.SetupBoard();
    board.game.SetupBoard(); // the first board's characters are all still there
    // The second setup still fills exactly 80 cells despite the first board's characters.
    EXPECT_EQ(CountCharacters(board.state), 80);
}

} // namespace
} // namespace mironea::play::testing
