// The millisecond clock and its sleeps: they never return early, and past times do not wait.
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

namespace mironea::clock {
namespace {

std::int32_t ElapsedSince(std::uint32_t start)
{
    return static_cast<std::int32_t>(NowMs() - start);
}

TEST(ClockTest, SleepsLastAtLeastTheirTime)
{
    std::uint32_t start = NowMs();
    SleepMs(30);
    EXPECT_GE(ElapsedSince(start), 30);

    start = NowMs();
    SleepUntilMs(start + 30);
    EXPECT_GE(ElapsedSince(start), 30);
}

TEST(ClockTest, NeverRunsBackwards)
{
    std::uint32_t previous = NowMs();
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t now = NowMs();
        EXPECT_GE(static_cast<std::int32_t>(now - previous), 0);
        previous = now;
    }
}

// Each of these would otherwise sleep for days.
TEST(ClockTest, TimesInThePastReturnAtOnce)
{
    SleepUntilMs(NowMs() - 1000);
    SleepUntilMs(NowMs() + 0x80000000u); // half the 32-bit range away counts as past
    SleepMs(0);
    SleepMs(-5);
    SUCCEED();
}

} // namespace
} // namespace mironea::clock
