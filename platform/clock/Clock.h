// The program's millisecond clock and the sleeps that wait on it.
#pragma once

#include <cstdint>

namespace mironea::clock {

// Milliseconds of the monotonic clock, truncated to 32 bits: it wraps after about 49 days,
// so compare times by their difference, never by their order.
std::uint32_t NowMs();

void SleepMs(int ms);

// Returns at once when the time has passed (a difference of up to about 24 days counts as past).
void SleepUntilMs(std::uint32_t when);

} // namespace mironea::clock
