// mironea-idle's command line: each option, --run taking the rest, and clear refusals.
#include "idle/IdleOptions.h"

#include <gtest/gtest.h>

namespace mironea::idle {
namespace {

using Arguments = std::vector<std::string>;

TEST(IdleOptionsTest, ReadsEachOption)
{
    // program is what follows --run; waitSeconds is empty when --wait is absent.
    struct Case {
        Arguments arguments;
        Arguments program;
        std::optional<int> waitSeconds;
        bool once;
        bool verbose;
        bool xscreensaver;
        bool help;
    };
    // --wait takes 1 through 7200 (7201 is refused below); --run ends option reading, so any later
    // options are the program's; -h is the same as --help.
    const Case cases[] = {
        {{}, {}, std::nullopt, false, false, false, false},
        {{"--wait", "5"}, {}, 5, false, false, false, false},
        {{"--wait", "7200"}, {}, 7200, false, false, false, false},
        {{"--once", "--verbose"}, {}, std::nullopt, true, true, false, false},
        {{"--xscreensaver"}, {}, std::nullopt, false, false, true, false},
        {{"--verbose", "--run", "xlock", "-mode", "blank"}, {"xlock", "-mode", "blank"}, std::nullopt, false, true, false, false},
        // Everything after --run is the program's, its own options too.
        {{"--run", "prog", "--wait", "3", "--once"}, {"prog", "--wait", "3", "--once"}, std::nullopt, false, false, false, false},
        {{"--wait", "2", "--once", "--run", "true"}, {"true"}, 2, true, false, false, false},
        {{"--help"}, {}, std::nullopt, false, false, false, true},
        {{"--once", "-h"}, {}, std::nullopt, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        std::string error;
        const auto options = ParseIdleOptions(c.arguments, &error);
        // ASSERT stops the case before options is dereferenced.
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->Program, c.program);
        EXPECT_EQ(options->WaitSeconds, c.waitSeconds);
        EXPECT_EQ(options->Once, c.once);
        EXPECT_EQ(options->Verbose, c.verbose);
        EXPECT_EQ(options->Xscreensaver, c.xscreensaver);
        EXPECT_EQ(options->Help, c.help);
    }
}

TEST(IdleOptionsTest, RefusesWithTheReason)
{
    struct Case {
        Arguments arguments;
        const char* reason;
    };
    // --wait needs a whole number from 1 to 7200: zero, negatives, suffixes, words, overflow or a
    // following option are refused. The reason is matched as a substring, so the message may say
    // more; unknown options, Windows-style ones too, are named in it.
    const Case cases[] = {
        {{"--run"}, "--run needs a program"},
        {{"--wait"}, "--wait needs"},
        {{"--wait", "0"}, "--wait needs"},
        {{"--wait", "-3"}, "--wait needs"},
        {{"--wait", "7201"}, "--wait needs"},
        {{"--wait", "5s"}, "--wait needs"},
        {{"--wait", "ten"}, "--wait needs"},
        {{"--wait", "99999999999999"}, "--wait needs"},
        {{"--wait", "--once"}, "--wait needs"},
        {{"/s"}, "unknown option /s"},
        {{"--once", "--onse"}, "unknown option --onse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        std::string error;
        EXPECT_FALSE(ParseIdleOptions(c.arguments, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
} // namespace mironea::idle
