// Which window the command line asks for: screensaver, preview, settings, the scene inside a
// screensaver host's window, or none at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mironea::host {

enum class Mode {
    None, // an argument we do not know: end at once, show nothing
    Screensaver, // "/s" or "/S"
    Preview, // "/p" or "/P" with the preview box's window id
    Settings, // no argument, an empty one, or one starting with "/c" or "/C"
    Hosted, // "-root", "--root", "-window-id ID", "--window-id ID", or no argument with XSCREENSAVER_WINDOW
};

// The root window, as hosted mode's window.
constexpr std::uint64_t RootWindow = 0;

struct Startup {
    host::Mode Mode = host::Mode::None;
    std::uint64_t PreviewParent = 0; // X11 window id, for Mode::Preview
    std::uint64_t HostWindow = RootWindow; // X11 window id, for Mode::Hosted
    std::string Error; // set when the arguments cannot be used
};

// args are the arguments after the program name; xscreensaverWindow is the value of the environment
// variable XSCREENSAVER_WINDOW (null when unset), the window xscreensaver gives its screensavers.
Startup ParseArguments(const std::vector<std::string>& args, const char* xscreensaverWindow = nullptr);

} // namespace mironea::host
