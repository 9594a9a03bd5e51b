// The Wayland display in password mode: it locks the session where the compositor allows it, and
// otherwise shows the scene in full-screen toplevels and says why.
#include "LockCompositorProcess.h"
#include "platform/gfx/Display.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mironea::gfx {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> compositor; // its arguments
    bool lockSession;
    SessionLockOutcome outcome;
    const char* lockLine;    // what the compositor logs of the lock; nullptr: nothing
    const char* surfaceLine; // the first output's surface, as the compositor logs it
};

TEST(DisplayLockTest, LocksWhereTheCompositorAllowsAndElseShowsTheSceneTheOrdinaryWay)
{
    unsetenv("MIRONEA_DISPLAY");
    unsetenv("MIRONEA_WINDOW");
    const Case cases[] = {
        { "offered", {}, true, SessionLockOutcome::Held, "lock", "lock surface output=0" },
        { "held by another", { "--held-by-another" }, true, SessionLockOutcome::Refused, "lock refused",
          "toplevel output=0" },
        { "not offered", { "--no-lock" }, true, SessionLockOutcome::NotOffered, nullptr, "toplevel output=0" },
        { "no password", {}, false, SessionLockOutcome::NotOffered, nullptr, "toplevel output=0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wayland::test::LockCompositorProcess compositor(c.compositor);
        ASSERT_TRUE(compositor.Listening());
        DisplayOptions options;
        options.LockSession = c.lockSession;
        std::string error;
        auto display = Display::Create(options, &error);
        ASSERT_TRUE(display) << error;
        EXPECT_EQ(display->LockOutcome(), c.outcome);
        EXPECT_TRUE(compositor.WaitFor(c.surfaceLine));
        if (c.lockLine != nullptr) {
            EXPECT_LT(compositor.Find(c.lockLine), compositor.Find(c.surfaceLine)) << "the surfaces came before the lock";
        } else {
            EXPECT_EQ(compositor.Find("lock"), compositor.Lines().size());
            EXPECT_EQ(compositor.Find("lock refused"), compositor.Lines().size());
        }
        // Closing the display does not give the session back: only Unlock does.
        display.reset();
        EXPECT_EQ(compositor.Find("unlocked"), compositor.Lines().size());
        EXPECT_EQ(compositor.Errors(), std::vector<std::string> {});
    }
}

} // namespace
} // namespace mironea::gfx
