// Registering an exit password: the hashed form replaces whatever was stored before.
#include "SettingsFolder.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/PasswordRegistration.h"
#include "screensaver/settings/PlaySettings.h"
#include "screensaver/settings/SettingsFiles.h"

#include "tests/support/FileSizeLimit.h"

namespace mironea::settings {
namespace {

using PasswordRegistrationTest = SettingsFolder;

// True only when text has exactly the given number of lowercase hex digits; capitals or any other
// character fail.
bool IsLowerHex(const std::string& text, std::size_t digits)
{
    return text.size() == digits && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(PasswordRegistrationTest, ReplacesTheEarlierFormWithAHashTheScreensaverAccepts)
{
    // The file starts in the earlier form, with keys 0 to 2, plus an unrelated section that must
    // survive.
    WriteIni("[PassWord]\nUse=1\nChrCount=3\n0=597\n1=598\n2=599\n[Speed]\nValue=4\n");
    std::string error;
    ASSERT_TRUE(RegisterPassword(folder_, "Secret9!", &error)) << error;

    profile::Profile ini(SetteiIniPath(folder_));
    for (const char* key : {"0", "1", "2"})
        EXPECT_FALSE(ini.KeyExists("PassWord", key)) << key;
    // ChrCount becomes the length of "Secret9!", which is 8. The 32 and 64 digit checks match a
    // 16-byte salt and a 32-byte SHA-256 digest.
    EXPECT_EQ(ini.ReadInteger("PassWord", "ChrCount", 0), 8);
    EXPECT_TRUE(IsLowerHex(ini.ReadString("PassWord", "Salt", ""), 32));
    EXPECT_TRUE(IsLowerHex(ini.ReadString("PassWord", "Hash", ""), 64));
    EXPECT_EQ(ini.ReadInteger("PassWord", "Use", 0), 1);
    EXPECT_EQ(ini.ReadInteger("Speed", "Value", 0), 4);

    // Reading back through the screensaver's own reader checks that the registered form is one it
    // accepts.
    PasswordState state = ReadPlaySettings(folder_, 0).Password;
    ASSERT_TRUE(state.PasswordEnabled);
    EXPECT_TRUE(std::holds_alternative<HashedPassword>(state.ExitPassword));
    for (const char* typed : {"Secret9!", "Secret9", "Secret9!!", "secret9!", "abc"})
        EXPECT_EQ(PasswordMatches(state.ExitPassword, typed), std::string(typed) == "Secret9!") << typed;
}

TEST_F(PasswordRegistrationTest, EachRegistrationDrawsANewSaltAndLeavesUseAlone)
{
    std::filesystem::remove_all(root_ / "Kuorte");
    std::string error;
    ASSERT_TRUE(RegisterPassword(folder_, "abc", &error)) << error;
    profile::Profile ini(SetteiIniPath(folder_));
    const std::string firstSalt = ini.ReadString("PassWord", "Salt", "");
    // Registration into a fresh folder writes no Use key of its own.
    EXPECT_FALSE(ini.KeyExists("PassWord", "Use"));

    ASSERT_TRUE(RegisterPassword(folder_, "abc", &error)) << error;
    // Registering the same password twice must still give a different salt.
    EXPECT_NE(ini.ReadString("PassWord", "Salt", ""), firstSalt);
    EXPECT_EQ(ini.ReadInteger("PassWord", "ChrCount", 0), 3);
}

TEST_F(PasswordRegistrationTest, RefusesPasswordsTheScreensaverCouldNotTake)
{
    const std::string old = "[PassWord]\nUse=1\nChrCount=3\n0=597\n1=598\n2=599\n";
    WriteIni(old);
    // Empty input, an asterisk, a space and non-ASCII text are each refused, and the file keeps
    // its old bytes.
    for (const char* bad : {"", "ab*", "a b", "パス"}) {
        std::string error;
        EXPECT_FALSE(RegisterPassword(folder_, bad, &error)) << bad;
        EXPECT_NE(error, "");
        EXPECT_EQ(ReadIni(), old);
    }
}

TEST_F(PasswordRegistrationTest, AFailedRegistrationLeavesTheFileAsItWas)
{
    const std::string old = "[PassWord]\nUse=1\nChrCount=3\n0=597\n1=598\n2=599\n";
    WriteIni(old);
    std::string error;
    {
        // The limit lets the file keep its current size but not grow, so the longer file holding
        // the hash cannot be written.
        test::FileSizeLimit limit(old.size()); // the registered hash makes the file longer
        EXPECT_FALSE(RegisterPassword(folder_, "abc", &error));
    }
    EXPECT_NE(error, "");
    EXPECT_EQ(ReadIni(), old);
}

} // namespace
} // namespace mironea::settings
