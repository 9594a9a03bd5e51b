// The snail's sprite cycle: one step per ten frames, wrapping after eight.
#include "tests/play/support/PlayFixture.h"

#include <gtest/gtest.h>

namespace mironea::play::testing {
namespace {

TEST(SnailAnimationTest, AdvancesEveryTenFramesAndWrapsAfterTheEighth)
{
    // One transition: the frame and tick counter before AdvanceSnailAnimation, and the values
    // expected after it.
    struct Case {
        int frame, ticks;
        int nextFrame, nextTicks;
    };
    // Ticks run 0..9. The call made at tick 9 moves to the next frame and resets ticks to 0, and
    // frame 7 wraps to 0.
    const Case cases[] = {
        {0, 0, 0, 1},
        {0, 9, 1, 0},
        {3, 5, 3, 6},
        {6, 9, 7, 0},
        {7, 9, 0, 0},
    };
    for (const Case& c : cases) {
        PlayFixture play(1);
        play.state.SnailFrame = c.frame;
        play.state.SnailFrameTicks = c.ticks;
        play.game.AdvanceSnailAnimation();
        // The streamed frame/ticks pair identifies the failing case.
        EXPECT_EQ(play.state.SnailFrame, c.nextFrame) << c.frame << "/" << c.ticks;
        EXPECT_EQ(play.state.SnailFrameTicks, c.nextTicks) << c.frame << "/" << c.ticks;
    }
}

TEST(SnailAnimationTest, EveryTickIsOneFrameOfTheCycle)
{
    PlayFixture play(1);
    play.game.StartBoard();
    for (int tick = 0; tick < 80; ++tick)
        RunTick(play.game, play.host);
    EXPECT_EQ(play.state.SnailFrame, 0); // 80 frames: one whole cycle
    EXPECT_EQ(play.state.SnailFrameTicks, 0);
    for (int tick = 0; tick < 25; ++tick)
        RunTick(play.game, play.host);
    // 25 more frames give 25 / 10 = 2 whole steps with 5 ticks left over.
    EXPECT_EQ(play.state.SnailFrame, 2);
    EXPECT_EQ(play.state.SnailFrameTicks, 5);
}

} // namespace
} // namespace mironea::play::testing
