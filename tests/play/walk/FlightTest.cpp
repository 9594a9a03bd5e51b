// The flight of a picked character: its length in frames, its target line and its landing place.
#include "screensaver/play/TextLines.h"
#include "tests/play/support/HandBoard.h"

#include <gtest/gtest.h>

namespace mironea::play::testing {
namespace {

// One flight scenario: the speed (StepInterval = speed * 100), which end is picked, how many
// characters were collected before, the expected frame count until landing, and the collected line
// it lands on.
struct FlightCase {
    const char* name;
    int speed;
    PickFrom pickDirection;
    int collectedBefore;
    int frames;
    int line;
};

class FlightTest : public ::testing::TestWithParam<FlightCase> { };

TEST_P(FlightTest, TheCharacterLandsOnTheFthFrameAtTheEndOfItsLine)
{
    const FlightCase& flightCase = GetParam();
    HandBoard board;
    board.Clear();
    board.state.StepInterval = flightCase.speed * 100;
    board.state.PickDirection = flightCase.pickDirection;
    board.state.BoardProverbs = {3};
    board.state.BoardProverbCount = 1;
    const std::u16string& reading = board.catalogue.Entry(3).Reading;
    std::vector<Cell> cells;
    // Lays proverb 3's reading along row 8 from column 0, one character per cell.
    for (std::size_t i = 0; i < reading.size(); ++i)
        cells.push_back({8, static_cast<int>(i)});
    board.Put(0, reading, cells);
    // The snail stands on the character to be picked: the first one for Start, the last one for
    // End.
    const Cell target = flightCase.pickDirection == PickFrom::Start ? cells.front() : cells.back();
    board.PutSnail(target);
    board.state.Collected.assign(flightCase.collectedBefore, u'ん');
    LayoutCollectedLines(board.state, board.host);
    // Measured before the pickup, so it is the width that the new character is appended after.
    const int shownBefore = static_cast<int>(board.state.CollectedLine[flightCase.line].size());

    board.game.PickUpChar();
    const TFlight& flight = At(board.state.Flights, target);
    int frames = 0;
    // The 100-frame cap ends the loop if the flight never lands; frames then reads 100 and the
    // expectation fails.
    while (flight.Flying && frames < 100) {
        board.game.UpdateFlights();
        ++frames;
    }

    EXPECT_EQ(frames, flightCase.frames);
    // An appended character lands at x = 2 plus the width already shown, e.g. 2 + 15 * 3 = 47 for
    // three characters. A prepended one lands at the line's start, x = 2.
    const int appendedX = 2 + PixelsPerCharacter * shownBefore;
    EXPECT_EQ(flight.CurX, flightCase.pickDirection == PickFrom::Start ? appendedX : 2);
    EXPECT_EQ(flight.CurY, board.layout.CollectedLineY[flightCase.line]);
    EXPECT_TRUE(At(board.state.Board, target).Empty());
    EXPECT_TRUE(board.state.WalkEnabled);
}

// Frame counts grow by 4 per speed step (6, 10, 14, 18 for speeds 2 to 5), and a speed of 0 or
// below still lands after one frame.
INSTANTIATE_TEST_SUITE_P(Flights, FlightTest,
    ::testing::Values(FlightCase{"Speed2", 2, PickFrom::Start, 3, 6, 0},
        FlightCase{"Speed3", 3, PickFrom::Start, 3, 10, 0}, FlightCase{"Speed4", 4, PickFrom::Start, 3, 14, 0},
        FlightCase{"Speed5", 5, PickFrom::Start, 3, 18, 0}, FlightCase{"Speed3Prepending", 3, PickFrom::End, 3, 10, 0},
        FlightCase{"ToTheEmptyLine1After35", 3, PickFrom::Start, 35, 10, 1},
        FlightCase{"PrependingToLine1After35", 3, PickFrom::End, 35, 10, 1},
        FlightCase{"AppendingToLine1After36", 4, PickFrom::Start, 36, 14, 1},
        FlightCase{"SpeedZeroStillLands", 0, PickFrom::Start, 3, 1, 0},
        FlightCase{"NegativeSpeedStillLands", -2, PickFrom::End, 3, 1, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace mironea::play::testing
