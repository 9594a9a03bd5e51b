#include "screensaver/host/StartupMode.h"

#include <gtest/gtest.h>

using mironea::host::Mode;
using mironea::host::ParseArguments;

struct ArgumentCase {
    std::vector<std::string> args;
    Mode mode;
    bool error;
    std::uint64_t parent;
};

class ArgumentTable : public testing::TestWithParam<ArgumentCase> { };

TEST_P(ArgumentTable, ChoosesTheMode)
{
    const ArgumentCase& c = GetParam();
    auto startup = ParseArguments(c.args);
    EXPECT_EQ(startup.mode, c.mode);
    EXPECT_EQ(!startup.error.empty(), c.error);
    if (c.mode == Mode::Preview) {
        EXPECT_EQ(startup.previewParent, c.parent);
    }
}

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
