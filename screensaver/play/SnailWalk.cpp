// The snail's walks: the next character to pick, the steps along the planned path, the pickup.
#include "screensaver/common/ClockTimes.h"
#include "screensaver/play/Game.h"
#include "screensaver/play/PathPlanner.h"
#include "screensaver/play/TextLines.h"

#include <algorithm>
#include <cassert>

namespace mironea::play {

// The board's proverbs are collected from the last slot down; the last slot's cut-off part is
// already in Collected.
void Game::PlanFirstWalk()
{
    state_.CompletedCount = 0;
    state_.PathPos = 0;
    state_.PathFound = false;
    AimAt(state_.BoardProverbCount - 1, state_.FirstPickPos);
}

// The snail stands on the cell of the character just picked; the cell still carries its Slot and Pos.
void Game::PlanNextWalk()
{
    const TMap& picked = At(state_.Board, state_.SnailCell);
    const bool fromStart = state_.PickDirection == PickFrom::Start;
    if (state_.ProverbJustCompleted) {
        const int slot = picked.Slot - 1;
        const int length = catalogue_.ReadingLength(state_.BoardProverbs[slot]);
        state_.NextStepTime = common::TimeStamp(host_.Window.Now() + RestMillis);
        AimAt(slot, fromStart ? 1 : length);
    } else {
        AimAt(picked.Slot, fromStart ? picked.Pos + 1 : picked.Pos - 1);
    }
}

// Sets the target to the cell of (slot, pos) and plans the walk to it.
void Game::AimAt(int slot, int pos)
{
    for (int index = 0; index < CellCount; ++index) {
        const TMap& cell = At(state_.Board, CellAt(index));
        if (!cell.Empty() && cell.Slot == slot && cell.Pos == pos) {
            state_.TargetCell = CellAt(index);
            state_.Path = PlanPath(state_.Board, state_.SnailCell, state_.TargetCell);
            state_.PathFound = true;
            return;
        }
    }
    assert(!"the next character to pick is not on the board");
    FinishBoard();
}

void Game::StepBlock()
{
    if (!state_.WalkEnabled || state_.NextStepTime == 0)
        return;
    const std::uint32_t now = host_.Window.Now();
    if (!common::IntervalPassed(now, state_.NextStepTime, state_.StepInterval))
        return;
    state_.NextStepTime = common::TimeStamp(now);

    ++state_.PathPos;
    const Cell next = state_.Path[state_.PathPos];
    if (next.Col > state_.SnailCell.Col)
        state_.SnailFacing = Facing::Right;
    else if (next.Col < state_.SnailCell.Col)
        state_.SnailFacing = Facing::Left;
    state_.SnailCell = next;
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

    TFlight& flight = At(state_.Flights, state_.SnailCell);
    flight.Flying = true;
    flight.StepNo = 0;
    const int line = CollectedTargetLine(state_);
    int targetX = layout_.CollectedLineX[line];
    if (state_.PickDirection == PickFrom::Start && !state_.CollectedLine[line].empty())
        targetX += host_.Text.CollectedLineTextWidth(line);
    const double frames = FlightFrames();
    flight.StepX = static_cast<float>((targetX - flight.CurX) / frames);
    flight.StepY = static_cast<float>((layout_.CollectedLineY[line] - flight.CurY) / frames);
}

// A speed of 0 or less from a hand-edited settings file must not stop a flight from landing.
int Game::FlightFrames() const
{
    return std::max(1, (state_.StepInterval - 50) / 25);
}

} // namespace mironea::play
