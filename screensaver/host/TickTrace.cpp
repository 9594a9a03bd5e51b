// For the tick benchmark: when each tick started and whether it presented a frame during a flight.
#include "screensaver/host/TickTrace.h"

#include <cstdlib>
#include <fstream>
#include <time.h>

namespace mironea::host {

namespace {

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Example: 2 s and 5 ns give 2000000005; int64 holds centuries of nanoseconds.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

std::unique_ptr<TickTrace> TickTrace::FromEnvironment()
{
    const char* path = std::getenv("MIRONEA_TICK_TRACE");
    if (path == nullptr || path[0] == '\0')
        return nullptr;
    return std::make_unique<TickTrace>(path);
}

TickTrace::TickTrace(std::string path)
    : path_(std::move(path))
{
    // 24000 entries, which is ten minutes at forty ticks a second (one per 25 ms), before the
    // vector must grow.
    ticks_.reserve(40 * 60 * 10);
}

TickTrace::~TickTrace()
{
    // One line per tick: the start in nanoseconds, then flying and presented as 0 or 1.
    std::ofstream out(path_);
    for (const Tick& tick : ticks_)
        out << tick.StartNs << ' ' << tick.Flying << ' ' << tick.Presented << '\n';
}

void TickTrace::TickStarted()
{
    ticks_.push_back(Tick{MonotonicNs(), false, false});
}

void TickTrace::TickEnded(bool flying, bool presented)
{
    // A TickEnded with no TickStarted before it is ignored.
    if (ticks_.empty())
        return;
    ticks_.back().Flying = flying;
    ticks_.back().Presented = presented;
}

} // namespace mironea::host
