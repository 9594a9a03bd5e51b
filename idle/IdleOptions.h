// The command line of mironea-idle.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mironea::idle {

struct IdleOptions {
    std::vector<std::string> Program; // --run PROGRAM [ARGS…]; empty: Mironea.scr /s beside us
    std::optional<int> WaitSeconds;   // --wait; else the stored wait time
    bool Once = false;
    bool Verbose = false;
    bool Xscreensaver = false; // a command of its own: add Mironea to ~/.xscreensaver and end
    bool Help = false;         // --help or -h: the usage on standard output, and end
};

inline constexpr const char* IdleUsage =
    "Usage: mironea-idle [--wait SECONDS] [--once] [--verbose] [--run PROGRAM [ARGS...]]\n"
    "       mironea-idle --xscreensaver\n"
    "       mironea-idle --help\n";

// Longest --wait: the longest stored wait, two hours (the X server's timeout holds at most 32767 s).
inline constexpr int LongestWaitSeconds = 120 * 60;

// Null, with the reason in error, for an unknown option, a missing program or a wait that is not a
// whole number of seconds from 1 to LongestWaitSeconds.
std::optional<IdleOptions> ParseIdleOptions(const std::vector<std::string>& arguments, std::string* error);

} // namespace mironea::idle
