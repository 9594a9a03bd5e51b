// The program's millisecond clock and the sleeps that wait on it.
#include "platform/clock/Clock.h"

#include <cerrno>
#include <ctime>

namespace mironea::clock {

namespace {

constexpr long NanosecondsPerMs = 1'000'000;
constexpr long NanosecondsPerSecond = 1'000'000'000;

timespec MonotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

timespec AddMs(timespec t, std::int64_t ms)
{
    t.tv_sec += static_cast<time_t>(ms / 1000);
    t.tv_nsec += static_cast<long>(ms % 1000) * NanosecondsPerMs;
    if (t.tv_nsec >= NanosecondsPerSecond) {
        t.tv_sec += 1;
        t.tv_nsec -= NanosecondsPerSecond;
    }
    return t;
}

std::uint32_t ToMs(const timespec& t)
{
    const auto ms
        = static_cast<std::uint64_t>(t.tv_sec) * 1000 + static_cast<std::uint64_t>(t.tv_nsec / NanosecondsPerMs);
    return static_cast<std::uint32_t>(ms);
}

// An absolute deadline survives interruptions by signals without drifting.
void SleepUntil(const timespec& deadline)
{
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) { }
}

} // namespace

std::uint32_t NowMs()
{
    return ToMs(MonotonicNow());
}

void SleepMs(int ms)
{
    if (ms <= 0)
        return;
    SleepUntil(AddMs(MonotonicNow(), ms));
}

void SleepUntilMs(std::uint32_t when)
{
    timespec now = MonotonicNow();
    const auto remaining = static_cast<std::int32_t>(when - ToMs(now));
    if (remaining <= 0)
        return;
    // Wake at the start of the millisecond "when", as NowMs counts it.
    now.tv_nsec -= now.tv_nsec % NanosecondsPerMs;
    SleepUntil(AddMs(now, remaining));
}

} // namespace mironea::clock
