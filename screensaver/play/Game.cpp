// The game's construction, the start of a board and the look-ups its parts share.
#include "screensaver/play/Game.h"

#include "screensaver/common/ClockTimes.h"

namespace mironea::play {

namespace {

constexpr std::uint32_t RestAfterBoardStart = 3000;

} // namespace

Game::Game(GameState& state, const catalogue::Catalogue& catalogue, common::Random& random, PlayHost host)
    : state_(state)
    , catalogue_(catalogue)
    , random_(random)
    , host_(host)
    , chooser_(state, catalogue, random)
{
}

void Game::StartBoard()
{
    SetupBoard();
    PlanFirstWalk();
    state_.ProverbJustCompleted = false;
    state_.NextStepTime = common::TimeStamp(host_.Window.Now() + RestAfterBoardStart);
}

const std::u16string& Game::Reading(int number) const
{
    return catalogue_.Entry(number).Reading;
}

// The collected line a picked character flies to and lands on.
int Game::CollectedTargetLine() const
{
    return state_.Collected.size() >= CollectedLineLength ? 1 : 0;
}

} // namespace mironea::play
