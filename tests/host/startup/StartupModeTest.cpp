/*
 * Checks how ParseArguments picks a startup mode from the command line and, under a host, from an
 * xscreensaver window value. A parameterised table covers the Windows-style switches: /s starts
 * the screensaver, /p with a decimal or hexadecimal window starts a preview, /c in any form or no
 * argument opens settings, and anything else gives no mode. A second table adds -root and
 * -window-id with the window value, where a window in the arguments wins over the value.
 */
#include "screensaver/host/StartupMode.h"

#include <gtest/gtest.h>

using mironea::host::Mode;
using mironea::host::ParseArguments;

struct ArgumentCase {
    std::vector<std::string> args;
    Mode mode;
    bool error;
    // Compared only for Preview cases.
    std::uint64_t parent;
};

class ArgumentTable : public testing::TestWithParam<ArgumentCase> { };

TEST_P(ArgumentTable, ChoosesTheMode)
{
    const ArgumentCase& c = GetParam();
    auto startup = ParseArguments(c.args);
    EXPECT_EQ(startup.Mode, c.mode);
    EXPECT_EQ(!startup.Error.empty(), c.error);
    if (c.mode == Mode::Preview) {
        EXPECT_EQ(startup.PreviewParent, c.parent);
    }
}

// The mode switch ignores case, but /s with anything after it is no switch while /c with a suffix
// is still settings; /p needs a following number, and a missing, non-numeric, negative or
// over-range one is an error. With "/S" first, a later "/c" does not change the mode.
INSTANTIATE_TEST_SUITE_P(StartupModes, ArgumentTable,
    testing::Values(ArgumentCase{{"/s"}, Mode::Screensaver, false, 0},
        ArgumentCase{{"/S"}, Mode::Screensaver, false, 0}, ArgumentCase{{"/s:1"}, Mode::None, false, 0},
        ArgumentCase{{"/s "}, Mode::None, false, 0}, ArgumentCase{{"s"}, Mode::None, false, 0},
        ArgumentCase{{"/a"}, Mode::None, false, 0}, ArgumentCase{{"x"}, Mode::None, false, 0},
        ArgumentCase{{"/pX"}, Mode::None, false, 0}, ArgumentCase{{"/p", "1234"}, Mode::Preview, false, 1234},
        ArgumentCase{{"/P", "0x2a00007"}, Mode::Preview, false, 0x2a00007},
        ArgumentCase{{"/p", "4194311"}, Mode::Preview, false, 4194311}, ArgumentCase{{"/p"}, Mode::None, true, 0},
        ArgumentCase{{"/p", "12ab"}, Mode::None, true, 0}, ArgumentCase{{"/p", "-5"}, Mode::None, true, 0},
        ArgumentCase{{"/p", "99999999999999999999999"}, Mode::None, true, 0},
        ArgumentCase{{}, Mode::Settings, false, 0}, ArgumentCase{{""}, Mode::Settings, false, 0},
        ArgumentCase{{"/c"}, Mode::Settings, false, 0}, ArgumentCase{{"/C"}, Mode::Settings, false, 0},
        ArgumentCase{{"/c:1234"}, Mode::Settings, false, 0}, ArgumentCase{{"/cfoo"}, Mode::Settings, false, 0},
        ArgumentCase{{"/S", "/c"}, Mode::Screensaver, false, 0}));

struct HostedCase {
    std::vector<std::string> args;
    // nullptr means the value is unset; an empty value is an error, unlike unset.
    const char* xscreensaverWindow;
    Mode mode;
    bool error;
    std::uint64_t window;
};

TEST(HostedMode, TakesTheWindowFromTheArgumentsOrFromXscreensaver)
{
    // -root alone gives RootWindow; a window value, hexadecimal or decimal, replaces it, and a bad
    // one is an error. --window-id's own number wins over the value, and the value alone is enough
    // for hosted mode. Matching is case-sensitive: "-Root" is no option and no error.
    const HostedCase cases[] = {
        {{"-root"}, nullptr, Mode::Hosted, false, mironea::host::RootWindow},
        {{"--root"}, nullptr, Mode::Hosted, false, mironea::host::RootWindow},
        {{"--root"}, "0x1c00007", Mode::Hosted, false, 0x1c00007},
        {{"-root"}, "29360135", Mode::Hosted, false, 29360135},
        {{"-root"}, "nonsense", Mode::None, true, 0},
        {{"-window-id", "4194311"}, nullptr, Mode::Hosted, false, 4194311},
        {{"--window-id", "0x400007"}, "0x1c00007", Mode::Hosted, false, 0x400007},
        {{"--window-id"}, nullptr, Mode::None, true, 0},
        {{"-window-id", "window"}, nullptr, Mode::None, true, 0},
        {{}, "0x1c00007", Mode::Hosted, false, 0x1c00007},
        {{}, "", Mode::None, true, 0},
        // The Windows-style arguments keep their meaning under a host.
        {{"/s"}, "0x1c00007", Mode::Screensaver, false, 0},
        {{"/c"}, "0x1c00007", Mode::Settings, false, 0},
        {{"-Root"}, nullptr, Mode::None, false, 0},
    };
    for (const HostedCase& c : cases) {
        auto startup = ParseArguments(c.args, c.xscreensaverWindow);
        // Names the failing case by its first argument and the window value.
        std::string label = (c.args.empty() ? std::string("(none)") : c.args[0]) + " with "
            + (c.xscreensaverWindow ? c.xscreensaverWindow : "(unset)");
        EXPECT_EQ(startup.Mode, c.mode) << label;
        EXPECT_EQ(!startup.Error.empty(), c.error) << label;
        if (c.mode == Mode::Hosted) {
            EXPECT_EQ(startup.HostWindow, c.window) << label;
        }
    }
}
