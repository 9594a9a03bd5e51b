// Which display server shows the scene, from the environment and the place asked for.
#include "platform/gfx/DisplayServer.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace mironea::gfx {
namespace {

// A non-null value is set, even when empty; only nullptr unsets, so the empty WAYLAND_DISPLAY case
// differs from the unset one yet must also choose X11.
void SetOrUnset(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// Per these cases, Wayland is chosen only for a non-empty WAYLAND_DISPLAY with no
// MIRONEA_DISPLAY=x11, no MIRONEA_WINDOW=1, no host window and no monitors given by a test.
TEST(DisplayServer, WaylandWhereTheDesktopIsWaylandUnlessSomethingAsksForX11)
{
    struct Case {
        const char* name;
        const char* waylandDisplay;
        const char* mironeaDisplay;
        const char* mironeaWindow;
        bool hosted;
        bool testMonitors;
        DisplayServer expected;
    };
    const Case cases[] = {
        {"an X11 desktop", nullptr, nullptr, nullptr, false, false, DisplayServer::X11},
        {"a Wayland desktop", "wayland-1", nullptr, nullptr, false, false, DisplayServer::Wayland},
        {"WAYLAND_DISPLAY empty", "", nullptr, nullptr, false, false, DisplayServer::X11},
        {"MIRONEA_DISPLAY=x11 forces XWayland", "wayland-1", "x11", nullptr, false, false, DisplayServer::X11},
        {"another MIRONEA_DISPLAY value", "wayland-1", "wayland", nullptr, false, false, DisplayServer::Wayland},
        {"the desk window", "wayland-1", nullptr, "1", false, false, DisplayServer::X11},
        {"MIRONEA_WINDOW=0", "wayland-1", nullptr, "0", false, false, DisplayServer::Wayland},
        {"inside a host's X11 window", "wayland-1", nullptr, nullptr, true, false, DisplayServer::X11},
        {"monitors given by a test", "wayland-1", nullptr, nullptr, false, true, DisplayServer::X11},
    };
    // Every variable is set or unset on each pass, so no case inherits the environment of the one
    // before.
    for (const Case& c : cases) {
        SetOrUnset("WAYLAND_DISPLAY", c.waylandDisplay);
        SetOrUnset("MIRONEA_DISPLAY", c.mironeaDisplay);
        SetOrUnset("MIRONEA_WINDOW", c.mironeaWindow);
        DisplayOptions options;
        if (c.hosted)
            options.HostWindow = 0x400001;
        if (c.testMonitors)
            options.Monitors = std::vector<x11::Monitor>{};
        EXPECT_EQ(ChooseDisplayServer(options), c.expected) << c.name;
    }
}

} // namespace
} // namespace mironea::gfx
