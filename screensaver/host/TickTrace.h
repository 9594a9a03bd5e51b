// For the tick benchmark: when each tick started and whether it presented a frame during a flight.
// Kept in memory while the screensaver runs and written when it closes, so the trace costs no I/O.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mironea::host {

class TickTrace {
public:
    // A trace when MIRONEA_TICK_TRACE names a file to write, otherwise null.
    static std::unique_ptr<TickTrace> FromEnvironment();
    explicit TickTrace(std::string path);
    ~TickTrace();
    TickTrace(const TickTrace&) = delete;
    TickTrace& operator=(const TickTrace&) = delete;

    void TickStarted();
    void TickEnded(bool flying, bool presented);

private:
    struct Tick {
        std::int64_t StartNs;
        bool Flying;
        bool Presented;
    };
    std::string path_;
    std::vector<Tick> ticks_;
};

} // namespace mironea::host
