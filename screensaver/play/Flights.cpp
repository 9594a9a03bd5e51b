// The flight of a picked character, one composed frame at a time, and its landing.
#include "screensaver/play/Game.h"

#include <cmath>

namespace mironea::play {

void Game::UpdateFlights()
{
    for (int row = 0; row < GridSize; ++row) {
        for (int col = 0; col < GridSize; ++col) {
            if (state_.Flights[row][col].Flying)
                AdvanceFlight(row, col);
        }
    }
}

// The position is computed from the start and the frame count, so rounding never drifts.
void Game::AdvanceFlight(int row, int col)
{
    TFlight& flight = state_.Flights[row][col];
    ++flight.StepNo;
    // nearbyint rounds halves to even.
    flight.CurX = static_cast<std::int32_t>(std::nearbyint(flight.StepNo * double{flight.StepX})) + flight.StartX;
    flight.CurY = static_cast<std::int32_t>(std::nearbyint(flight.StepNo * double{flight.StepY})) + flight.StartY;
    if (flight.CurY <= state_.CollectedLineY[CollectedTargetLine()])
        LandCharacter(row, col);
}

void Game::LandCharacter(int row, int col)
{
    state_.Flights[row][col].Flying = false;
    state_.WalkEnabled = true;
    TMap& cell = state_.Board[row][col];
    if (state_.PickDirection == 0)
        state_.Collected += cell.Ch;
    else
        state_.Collected.insert(0, cell.Ch);
    cell.Ch.clear();
    LayoutCollectedLines();

    const int number = state_.BoardProverbs[cell.Slot];
    if (state_.Collected == Reading(number))
        CompleteProverb(number);
    if (state_.CompletedCount < state_.BoardProverbCount)
        PlanNextWalk();
    else
        FinishBoard();
}

} // namespace mironea::play
