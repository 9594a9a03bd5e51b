/*
 * Turns the command-line arguments and XSCREENSAVER_WINDOW into a Startup. The first argument
 * picks the mode, and any window id given as text is parsed into a number. An id that cannot be
 * parsed leaves the mode None and sets Error, while an argument nobody recognises leaves None
 * without an error.
 */
#include "screensaver/host/StartupMode.h"

#include <cerrno>
#include <cstdlib>

namespace mironea::host {

namespace {

// A window id is decimal, as the host passes it; hexadecimal with "0x" is accepted too.
bool ParseWindowId(const std::string& text, std::uint64_t& id)
{
    // strtoull would skip leading whitespace and accept a sign, turning "-1" into a huge id, so
    // these first characters are refused here.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ')
        return false;
    // Needs a digit after the prefix: "0x1A" reads as 26, while "0x" alone is read as decimal and
    // fails at the 'x'.
    bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = text.c_str() + (hex ? 2 : 0);
    char* end = nullptr;
    errno = 0;
    unsigned long long value = std::strtoull(digits, &end, hex ? 16 : 10);
    // Refuses overflow (ERANGE), no digits at all, and trailing text such as "12abc".
    if (errno != 0 || end == digits || *end != '\0')
        return false;
    id = value;
    return true;
}

void ChooseHostWindow(Startup& startup, const std::string& id, const std::string& source)
{
    // ParseWindowId writes the id only on success, so on failure Mode stays None and HostWindow
    // stays RootWindow.
    if (ParseWindowId(id, startup.HostWindow))
        startup.Mode = Mode::Hosted;
    else
        startup.Error = "The window id \"" + id + "\" " + source + " is not a number.";
}

} // namespace

Startup ParseArguments(const std::vector<std::string>& args, const char* xscreensaverWindow)
{
    std::string first = args.empty() ? std::string() : args[0];
    Startup startup;
    // With XSCREENSAVER_WINDOW set, "-root" uses that window; without it, HostWindow keeps its
    // RootWindow default.
    if (first == "-root" || first == "--root") {
        if (xscreensaverWindow)
            ChooseHostWindow(startup, xscreensaverWindow, "in XSCREENSAVER_WINDOW");
        else
            startup.Mode = Mode::Hosted;
    } else if (first == "-window-id" || first == "--window-id") {
        // A missing id becomes an empty string, which fails parsing and yields an error quoting
        // "".
        ChooseHostWindow(startup, args.size() > 1 ? args[1] : std::string(), "after " + first);
    } else if (args.empty() && xscreensaverWindow) {
        ChooseHostWindow(startup, xscreensaverWindow, "in XSCREENSAVER_WINDOW");
    } else if (first == "/s" || first == "/S") {
        startup.Mode = Mode::Screensaver;
    } else if (first == "/p" || first == "/P") {
        std::string handle = args.size() > 1 ? args[1] : std::string();
        if (ParseWindowId(handle, startup.PreviewParent))
            startup.Mode = Mode::Preview;
        else
            startup.Error = "The preview window id \"" + handle + "\" is not a number.";
    } else if (first.empty() || first.starts_with("/c") || first.starts_with("/C")) {
        startup.Mode = Mode::Settings;
    }
    return startup;
}

} // namespace mironea::host
