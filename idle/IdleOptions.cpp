// The command line of mironea-idle.
#include "idle/IdleOptions.h"

#include <charconv>

namespace mironea::idle {

namespace {

std::optional<int> ParseWait(const std::string& text)
{
    int seconds = 0;
    // The whole text must be a plain number in range: "30s" fails the end check, "0" fails the
    // lower bound, and a number too large for int makes from_chars fail.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (failure != std::errc() || end != text.data() + text.size() || seconds < 1 || seconds > LongestWaitSeconds)
        return std::nullopt;
    return seconds;
}

} // namespace

std::optional<IdleOptions> ParseIdleOptions(const std::vector<std::string>& arguments, std::string* error)
{
    IdleOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--run") {
            // Everything after --run, options included, is the program and its arguments, so --run
            // ends the parsing.
            options.Program.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            if (options.Program.empty()) {
                *error = "--run needs a program";
                return std::nullopt;
            }
            return options;
        }
        if (option == "--wait") {
            // A --wait with nothing after it fails like a bad value.
            const std::optional<int> seconds = i + 1 < arguments.size() ? ParseWait(arguments[i + 1]) : std::nullopt;
            if (!seconds) {
                *error = "--wait needs a whole number of seconds from 1 to " + std::to_string(LongestWaitSeconds);
                return std::nullopt;
            }
            options.WaitSeconds = seconds;
            // Skips the value that was just read.
            ++i;
        } else if (option == "--once") {
            options.Once = true;
        } else if (option == "--verbose") {
            options.Verbose = true;
        } else if (option == "--xscreensaver") {
            options.Xscreensaver = true;
        } else if (option == "--help" || option == "-h") {
            options.Help = true;
        } else {
            *error = "unknown option " + option;
            return std::nullopt;
        }
    }
    // Without --run, Program stays empty.
    return options;
}

} // namespace mironea::idle
