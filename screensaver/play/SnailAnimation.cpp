// The snail's eight-frame sprite cycle, and what moves once per frame.
#include "screensaver/play/Game.h"

namespace mironea::play {

namespace {

constexpr int SnailFrames = 8;
constexpr int FramesPerSnailFrame = 10;

} // namespace

void Game::AdvanceFrame()
{
    UpdateFlights();
    AdvanceSnailAnimation();
}

void Game::AdvanceSnailAnimation()
{
    if (++state_.SnailFrameTicks == FramesPerSnailFrame) {
        ++state_.SnailFrame;
        state_.SnailFrameTicks = 0;
    }
    if (state_.SnailFrame == SnailFrames)
        state_.SnailFrame = 0;
}

} // namespace mironea::play
