// The snail's steps: their timing across pickups, completions and the clock's wrap, and facing.
#include "tests/play/support/HandBoard.h"

#include <gtest/gtest.h>

namespace mironea::play::testing {
namespace {

// How far each SpeakSync advances the fake clock, in milliseconds.
constexpr int SpeechMillis = 1000;

// speed sets StepInterval = speed * 100 ms; showTime is the clock value when the board starts.
struct TimingCase {
    const char* name;
    int speed;
    std::uint32_t showTime;
};

// One recorded move: the clock at the move and how many proverbs had been completed by then.
struct Step {
    std::uint32_t time;
    int completedBefore;
};

class StepTimingTest : public ::testing::TestWithParam<TimingCase> { };

TEST_P(StepTimingTest, StepsFollowTheIntervalAndRestAfterAProverb)
{
    const TimingCase& timing = GetParam();
    // Four added 20-character entries with PreferAdded set, so the board is built from long
    // readings that take many steps.
    HandBoard board({AddedEntry(20), AddedEntry(20, u'か'), AddedEntry(20, u'さ'), AddedEntry(20, u'た')});
    board.state.PreferAdded = true;
    board.state.KaitoMode = PickupOrder::FromStart;
    board.state.StepInterval = timing.speed * 100;
    // In the wrap cases the clock starts near the top of uint32_t, so step times are compared
    // across the unsigned wrap-around.
    board.host.clock = timing.showTime;
    board.host.speechMillis = SpeechMillis;
    board.game.StartBoard();

    std::vector<Step> steps;
    Cell snail = board.state.SnailCell;
    // A step is any change of SnailCell seen between ticks. Ticking stops at the first step taken
    // after the first completion, so the recorded steps span one rest.
    ASSERT_TRUE(board.TickUntil(
        [&] {
            const Cell now = board.state.SnailCell;
            if (now != snail)
                steps.push_back({board.host.clock, board.state.CompletedCount});
            snail = now;
            return board.state.CompletedCount == 1 && steps.back().completedBefore == 1;
        },
        100000));

    const std::uint32_t interval = board.state.StepInterval;
    // The flight's frames minus one are the ticks it still takes after the tick of the pickup.
    const std::uint32_t flightTicks = board.game.FlightFrames() - 1;
    // The first step comes 3000 ms after the show plus one interval; at speed 3 from 1000 that is
    // 1000 + 3000 + 300 = 4300.
    EXPECT_EQ(steps[0].time, timing.showTime + 3000 + interval);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // If completedBefore differs between two neighbouring steps, a proverb was completed
        // between them.
        const bool completedBetween = steps[i].completedBefore != steps[i - 1].completedBefore;
        const std::uint32_t expected
            = completedBetween ? flightTicks * TickMillis + SpeechMillis + 3000 + interval : interval;
        EXPECT_EQ(steps[i].time - steps[i - 1].time, expected) << "step " << i;
    }
}

// 0xFFFFF800 lies 2048 ms before the wrap, so the first step (3300 ms later) falls after it.
// 0xFFFFC000 lies 16384 ms before it, so the wrap falls during the walk.
INSTANTIATE_TEST_SUITE_P(Speeds, StepTimingTest,
    ::testing::Values(TimingCase{"Speed2", 2, 1000}, TimingCase{"Speed3", 3, 1000}, TimingCase{"Speed4", 4, 1000},
        TimingCase{"Speed5", 5, 1000}, TimingCase{"Speed3FirstStepAcrossTheClockWrap", 3, 0xFFFFF800u},
        TimingCase{"Speed2WrappingDuringTheWalk", 2, 0xFFFFC000u}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A board of proverb 1 laid along row 0; every other cell is empty.
void LayProverbAlongRowZero(HandBoard& board)
{
    // Clear runs a setup first, so the geometry is real. Proverb 1 then goes into row 0 from
    // column 1, which leaves column 0 free for the snail.
    board.Clear();
    board.state.BoardProverbs = {1};
    board.state.BoardProverbCount = 1;
    board.state.PickDirection = PickFrom::Start;
    // FirstPickPos 1 together with PickFrom::Start makes the character in column 1 the walk's
    // target.
    board.state.FirstPickPos = 1;
    board.state.Collected.clear();
    const std::u16string& reading = board.catalogue.Entry(1).Reading;
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < reading.size(); ++i)
        cells.push_back({0, static_cast<int>(i) + 1});
    board.Put(0, reading, cells);
}

TEST(StepTest, ATwoCellPathPicksUpOnTheFirstStep)
{
    HandBoard board;
    LayProverbAlongRowZero(board);
    board.PutSnail({0, 0});
    board.host.clock = 5000;
    // NextStepTime is set to the current clock so the first step is due at once.
    board.game.PlanFirstWalk();
    board.state.NextStepTime = board.host.clock;

    int moves = 0;
    Cell snail{0, 0};
    ASSERT_TRUE(board.TickUntil([&] {
        const Cell now = board.state.SnailCell;
        moves += now != snail ? 1 : 0;
        snail = now;
        // Ticking ends at the first sound, which the pickup produces.
        return !board.host.sounds.empty();
    }));
    EXPECT_EQ(board.host.sounds, std::vector<Sound>{Sound::Pickup});
    EXPECT_EQ(board.host.clock, 5000u + board.state.StepInterval);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(snail, (Cell{0, 1}));
    // The test expects a pickup to reset PathPos and stop walking.
    EXPECT_EQ(board.state.PathPos, 0);
    EXPECT_FALSE(board.state.WalkEnabled);
}

// targetPos is the Pos of the target in row 0; because the proverb starts at column 1, that is
// also its column. facings lists SnailFacing after each move.
struct FacingCase {
    const char* name;
    Cell snail;
    int targetPos; // in row 0
    Facing facingBefore;
    std::vector<Facing> facings;
};

class FacingTest : public ::testing::TestWithParam<FacingCase> { };

TEST_P(FacingTest, TheSnailFacesTheSideItLastMovedToward)
{
    const FacingCase& facing = GetParam();
    HandBoard board;
    LayProverbAlongRowZero(board);
    board.state.FirstPickPos = facing.targetPos;
    board.PutSnail(facing.snail);
    board.state.SnailFacing = facing.facingBefore;
    board.host.clock = 5000;
    board.game.PlanFirstWalk();
    board.state.NextStepTime = board.host.clock;

    std::vector<Facing> facings;
    Cell snail = facing.snail;
    ASSERT_TRUE(board.TickUntil([&] {
        const Cell now = board.state.SnailCell;
        if (now != snail)
            facings.push_back(board.state.SnailFacing);
        snail = now;
        return !board.host.sounds.empty();
    }));
    EXPECT_EQ(facings, facing.facings);
}

// Upward moves keep the previous facing. From (3,2) to (0,2) three up moves leave Left. From (1,0)
// to (0,1) the up move keeps Left and the right move turns to Right.
INSTANTIATE_TEST_SUITE_P(Moves, FacingTest,
    ::testing::Values(FacingCase{"RightTurnsToSprite0", {1, 0}, 1, Facing::Left, {Facing::Left, Facing::Right}},
        FacingCase{"LeftTurnsToSprite1", {1, 5}, 3, Facing::Right, {Facing::Left, Facing::Left, Facing::Left}},
        FacingCase{"UpKeepsTheSprite", {3, 2}, 2, Facing::Left, {Facing::Left, Facing::Left, Facing::Left}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace mironea::play::testing
