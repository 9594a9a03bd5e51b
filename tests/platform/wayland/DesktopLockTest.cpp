// Whether the running desktop can be locked: only a Wayland compositor offering the session lock,
// and only when the screensaver would draw on it natively.
#include "LockCompositorProcess.h"
#include "platform/wayland/DesktopLock.h"

#include <cstdlib>
#include <optional>
#include <gtest/gtest.h>

namespace mironea::wayland {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> compositor; // its arguments; no compositor when "none"
    const char* waylandDisplay;          // nullptr: the compositor's socket
    const char* mironeaDisplay;          // nullptr: unset
    bool canBeLocked;
};

TEST(DesktopLockTest, OnlyACompositorOfferingTheSessionLockCanBeLocked)
{
    const Case cases[] = {
        { "a compositor with the lock", {}, nullptr, nullptr, true },
        { "a compositor without it", { "--no-lock" }, nullptr, nullptr, false },
        { "a lock already held by another", { "--held-by-another" }, nullptr, nullptr, true },
        { "XWayland asked for", {}, nullptr, "x11", false },
        { "another MIRONEA_DISPLAY", {}, nullptr, "wayland", true },
        { "no WAYLAND_DISPLAY (X11)", { "none" }, "", nullptr, false },
        { "a WAYLAND_DISPLAY where nobody listens", { "none" }, "mironea-nobody-here", nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<test::LockCompositorProcess> compositor;
        if (c.compositor != std::vector<std::string> { "none" }) {
            compositor.emplace(c.compositor);
            ASSERT_TRUE(compositor->Listening());
        }
        if (c.waylandDisplay != nullptr)
            setenv("WAYLAND_DISPLAY", c.waylandDisplay, 1);
        if (c.mironeaDisplay != nullptr)
            setenv("MIRONEA_DISPLAY", c.mironeaDisplay, 1);
        else
            unsetenv("MIRONEA_DISPLAY");
        EXPECT_EQ(DesktopCanBeLocked(), c.canBeLocked);
    }
    unsetenv("MIRONEA_DISPLAY");
}

} // namespace
} // namespace mironea::wayland
