// Times on the 32-bit millisecond clock, compared so that the clock's wrap-around changes nothing.
#pragma once

#include <cstdint>

namespace mironea::common {

// True once `interval` milliseconds have passed since `since`; a `since` in the future counts as
// not yet. The signed difference keeps this right across the wrap at 2^32.
inline bool IntervalPassed(std::uint32_t now, std::uint32_t since, int interval)
{
    return static_cast<std::int32_t>(now - since) >= interval;
}

// NextStepTime and BoardEndTime use 0 for "not set", so a stored time never becomes 0.
inline std::uint32_t TimeStamp(std::uint32_t time)
{
    return time == 0 ? 1 : time;
}

} // namespace mironea::common
