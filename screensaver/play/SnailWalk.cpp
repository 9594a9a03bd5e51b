// The snail's steps along its planned walk and the pickup of the character at its end.
#include "screensaver/common/ClockTimes.h"
#include "screensaver/play/Game.h"

#include <algorithm>

namespace mironea::play {

namespace {

constexpr int FacingRight = 0;
constexpr int FacingLeft = 1;

} // namespace

void Game::StepBlock()
{
    if (!state_.WalkEnabled || state_.NextStepTime == 0)
        return;
    const std::uint32_t now = host_.Window.Now();
    if (!common::IntervalPassed(now, state_.NextStepTime, state_.StepInterval))
        return;
    state_.NextStepTime = common::TimeStamp(now);

    ++state_.PathPos;
    const int row = state_.PathRows[state_.PathPos];
    const int col = state_.PathCols[state_.PathPos];
    if (col > state_.SnailCol)
        state_.SnailFacing = FacingRight;
    else if (col < state_.SnailCol)
        state_.SnailFacing = FacingLeft;
    state_.SnailRow = row;
    state_.SnailCol = col;
    if (state_.PathPos == state_.PathLength() - 1) {
        PickUpChar();
        state_.PathPos = 0;
    }
}

// Starts the flight of the snail cell's character toward the collected line; the walk waits
// until it has landed.
void Game::PickUpChar()
{
    host_.Sounds.RestartSound(Sound::Pickup);
    state_.WalkEnabled = false;
    state_.PathFound = false;
    if (state_.ProverbJustCompleted) {
        state_.ProverbJustCompleted = false;
        state_.Collected.clear();
    }
    state_.ShownWrittenForm.clear();

    TFlight& flight = state_.Flights[state_.SnailRow][state_.SnailCol];
    flight.Flying = true;
    flight.StepNo = 0;
    const int line = CollectedTargetLine();
    int targetX = state_.CollectedLineX[line];
    if (state_.PickDirection == 0 && !state_.CollectedLine[line].empty())
        targetX += host_.Text.CollectedLineTextWidth(line);
    const double frames = FlightFrames();
    flight.StepX = static_cast<float>((targetX - flight.CurX) / frames);
    flight.StepY = static_cast<float>((state_.CollectedLineY[line] - flight.CurY) / frames);
}

// A speed of 0 or less from a hand-edited settings file must not stop a flight from landing.
int Game::FlightFrames() const
{
    return std::max(1, (state_.StepInterval - 50) / 25);
}

} // namespace mironea::play
