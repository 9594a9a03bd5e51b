// The idle start section: its defaults and range, and a save that leaves every other byte alone.
#include "SettingsFolder.h"

#include "screensaver/settings/IdleStartSettings.h"

#include <unistd.h>

namespace mironea::settings {
namespace {

using IdleStartSettingsTest = SettingsFolder;

TEST_F(IdleStartSettingsTest, ReadsEachKeyWithItsDefaultAndRange)
{
    struct Case {
        const char* ini;
        bool enabled;
        int waitMinutes;
    };
    // A WaitMinutes outside 1 to 120, not a number, or too large for an int falls back to 10.
    // "yes" does not enable, and keys with these names in another section are ignored.
    const Case cases[] = {
        {"", false, 10},
        {"[IdleStart]\nEnabled=1\nWaitMinutes=3\n", true, 3},
        {"[IdleStart]\nEnabled=0\nWaitMinutes=1\n", false, 1},
        {"[idlestart]\nenabled=1\nwaitminutes=120\n", true, 120},
        {"[IdleStart]\nWaitMinutes=0\n", false, 10},
        {"[IdleStart]\nWaitMinutes=121\n", false, 10},
        {"[IdleStart]\nWaitMinutes=-5\n", false, 10},
        {"[IdleStart]\nWaitMinutes=five\n", false, 10},
        {"[IdleStart]\nWaitMinutes=99999999999\n", false, 10},
        {"[IdleStart]\nEnabled=yes\n", false, 10},
        {"[Speed]\nWaitMinutes=5\nEnabled=1\n", false, 10}, // another section's keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteIni(c.ini);
        IdleStartSettings settings = ReadIdleStartSettings(folder_);
        EXPECT_EQ(settings.Enabled, c.enabled);
        EXPECT_EQ(settings.WaitMinutes, c.waitMinutes);
    }
}

TEST_F(IdleStartSettingsTest, MissingFileAndFolderGiveTheDefaults)
{
    // A folder that does not exist behaves like one without Settei.ini.
    IdleStartSettings settings = ReadIdleStartSettings(folder_ / "missing");
    EXPECT_FALSE(settings.Enabled);
    EXPECT_EQ(settings.WaitMinutes, 10);
}

TEST_F(IdleStartSettingsTest, SaveAddsOurSectionAndKeepsEveryOtherByte)
{
    // The blank line and the comment must survive too, so the check compares exact bytes.
    const std::string others = "[Speed]\nValue=4\n\n[PassWord]\nUse=1\nChrCount=3\n; a comment\n";
    WriteIni(others);
    std::string error;
    ASSERT_TRUE(SaveIdleStartSettings(folder_, {true, 25}, &error)) << error;
    const std::string saved = ReadIni().value_or("");
    // The new section goes after the existing text, so the first others.size() bytes are
    // unchanged.
    EXPECT_EQ(saved.substr(0, others.size()), others);
    EXPECT_EQ(ReadIdleStartSettings(folder_).WaitMinutes, 25);
    EXPECT_TRUE(ReadIdleStartSettings(folder_).Enabled);

    ASSERT_TRUE(SaveIdleStartSettings(folder_, {false, 7}, &error)) << error;
    EXPECT_EQ(ReadIni().value_or("").substr(0, others.size()), others);
    EXPECT_EQ(ReadIni().value_or("").size(), saved.size() - 1); // "25" became "7", "1" became "0"
    EXPECT_FALSE(ReadIdleStartSettings(folder_).Enabled);
    EXPECT_EQ(ReadIdleStartSettings(folder_).WaitMinutes, 7);
    // Only Settei.ini is in the folder, so this save writes no Font.dat and leaves no temporary
    // file.
    EXPECT_EQ(Listing(), "Settei.ini ");
}

TEST_F(IdleStartSettingsTest, SaveCreatesTheFolder)
{
    // Two folder levels below folder_ that do not exist yet.
    const auto newFolder = folder_ / "new" / "MironeaData";
    std::string error;
    ASSERT_TRUE(SaveIdleStartSettings(newFolder, {true, 1}, &error)) << error;
    EXPECT_TRUE(ReadIdleStartSettings(newFolder).Enabled);
    EXPECT_EQ(ReadIdleStartSettings(newFolder).WaitMinutes, 1);
}

TEST_F(IdleStartSettingsTest, WaitOutsideTheRangeIsRefusedAndTheFileKept)
{
    const std::string old = "[IdleStart]\nEnabled=0\nWaitMinutes=30\n";
    // 0 and 121 lie just outside the accepted range of 1 to 120. Each must be refused with the
    // file left untouched.
    for (int minutes : {0, 121, -1}) {
        SCOPED_TRACE(minutes);
        WriteIni(old);
        std::string error;
        EXPECT_FALSE(SaveIdleStartSettings(folder_, {true, minutes}, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadIni(), old);
    }
}

TEST_F(IdleStartSettingsTest, UnwritableFolderFailsWithAMessageAndKeepsTheFile)
{
    const std::string old = "[Speed]\nValue=3\n";
    WriteIni(old);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Writability is tested after the permission change rather than the user id, since a
    // privileged process can still write.
    if (::access(folder_.c_str(), W_OK) == 0)
        GTEST_SKIP() << "running as root: the folder stays writable";
    std::string error;
    EXPECT_FALSE(SaveIdleStartSettings(folder_, {true, 5}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadIni(), old);
}

} // namespace
} // namespace mironea::settings
