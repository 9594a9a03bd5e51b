// The game's construction and the start of a board.
#include "screensaver/play/Game.h"

#include "screensaver/common/ClockTimes.h"

namespace mironea::play {

// State, layout and catalogue are kept by reference and must outlive the game; setup_ is given the
// same objects, plus random and the host.
Game::Game(GameState& state, const BoardLayout& layout, const catalogue::Catalogue& catalogue, common::Random& random,
    PlayHost host)
    : state_(state)
    , layout_(layout)
    , catalogue_(catalogue)
    , host_(host)
    , setup_(state, layout, catalogue, random, host)
{
}

void Game::StartBoard()
{
    SetupBoard();
    PlanFirstWalk();
    // Cleared after planning so that the first pickup does not empty Collected.
    state_.ProverbJustCompleted = false;
    state_.NextStepTime = common::TimeStamp(host_.Window.Now() + RestMillis);
}

} // namespace mironea::play
