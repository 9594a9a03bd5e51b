// The flight of a picked character, one composed frame at a time, and its landing.
#include "screensaver/play/Game.h"
#include "screensaver/play/TextLines.h"

#include <cmath>

namespace mironea::play {

void Game::UpdateFlights()
{
    for (int index = 0; index < CellCount; ++index) {
        if (At(state_.Flights, CellAt(index)).Flying)
            AdvanceFlight(CellAt(index));
    }
}

// The position is computed from the start and the frame count, so rounding never drifts.
void Game::AdvanceFlight(Cell cell)
{
    TFlight& flight = At(state_.Flights, cell);
    ++flight.StepNo;
    // nearbyint rounds halves to even.
    flight.CurX = static_cast<std::int32_t>(std::nearbyint(flight.StepNo * double{flight.StepX})) + flight.StartX;
    flight.CurY = static_cast<std::int32_t>(std::nearbyint(flight.StepNo * double{flight.StepY})) + flight.StartY;
    if (flight.CurY <= layout_.CollectedLineY[CollectedTargetLine(state_)])
        LandCharacter(cell);
}

void Game::LandCharacter(Cell landed)
{
    At(state_.Flights, landed).Flying = false;
    state_.WalkEnabled = true;
    TMap& cell = At(state_.Board, landed);
    if (state_.PickDirection == PickFrom::Start)
        state_.Collected += cell.Ch;
    else
        state_.Collected.insert(0, cell.Ch);
    cell.Ch.clear();
    LayoutCollectedLines(state_, host_.Text);

    const int number = state_.BoardProverbs[cell.Slot];
    if (state_.Collected == catalogue_.Entry(number).Reading)
        CompleteProverb(number);
    if (state_.CompletedCount < state_.BoardProverbCount)
        PlanNextWalk();
    else
        FinishBoard();
}

} // namespace mironea::play
