// Which window the command line asks for: screensaver, preview, settings, or none at all.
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
};

struct Startup {
    Mode mode = Mode::None;
    std::uint64_t previewParent = 0; // X11 window id, for Mode::Preview
    std::string error; // set when the arguments cannot be used
};

// args are the arguments after the program name.
Startup ParseArguments(const std::vector<std::string>& args);

} // namespace mironea::host
