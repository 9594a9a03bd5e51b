// Password mode as the screensaver reads it: on only with a usable stored password.
#include "SettingsFolder.h"

#include "screensaver/settings/PlaySettings.h"

namespace mironea::settings {
namespace {

using PasswordStateTest = SettingsFolder;

// SHA-256 of the salt 00112233...eeff followed by "Mironea1", from an independent tool.
const std::string Salt = "00112233445566778899aabbccddeeff";
const std::string Hash = "795fe1cc500dce35ae6a8accedd4c87dcb2c5ee8fe05a42ea7aae3e43568e609";

// Builds a hashed-form [PassWord] section. Each field is passed as text, so a case can put an
// invalid value in any of them.
std::string HashedIni(
    const std::string& use, const std::string& chrCount, const std::string& salt, const std::string& hash)
{
    return "[PassWord]\nUse=" + use + "\nChrCount=" + chrCount + "\nSalt=" + salt + "\nHash=" + hash + "\n";
}

// "abc" in the earlier form; 853 is 'a' + offset + 256, so only its low 8 bits tell.
std::string EarlierIni(const std::string& keys)
{
    // Adds Use=1 and ChrCount=3, so each case supplies only the per-character keys.
    return "[PassWord]\nUse=1\nChrCount=3\n" + keys;
}

TEST_F(PasswordStateTest, OnOnlyWithAUsablePassword)
{
    static_assert(EarlierFormOffset == 500, "the earlier-form fixtures below encode with 500");
    struct Case {
        const char* name;
        std::string ini;
        const char* password; // nullptr: password mode off
    };
    // Password mode stays off unless Use is 1, ChrCount is positive and the stored form is
    // complete. The hash needs 64 lowercase hex digits and the salt 32, and the earlier form needs
    // one key per character whose decoded byte is accepted; 542 and 532 decode to '*' and a space.
    const Case cases[] = {
        {"hashed", HashedIni("1", "8", Salt, Hash), "Mironea1"},
        {"use lower-case keys", "[password]\nuse=1\nchrcount=8\nsalt=" + Salt + "\nhash=" + Hash + "\n", "Mironea1"},
        {"use off", HashedIni("0", "8", Salt, Hash), nullptr},
        {"use not a number", HashedIni("on", "8", Salt, Hash), nullptr},
        {"use without ChrCount", "[PassWord]\nUse=1\n", nullptr},
        {"ChrCount 0", HashedIni("1", "0", Salt, Hash), nullptr},
        {"ChrCount negative", HashedIni("1", "-4", Salt, Hash), nullptr},
        {"hash of 63 digits", HashedIni("1", "8", Salt, Hash.substr(1)), nullptr},
        {"hash of 65 digits", HashedIni("1", "8", Salt, Hash + "0"), nullptr},
        {"hash in capitals",
            HashedIni("1", "8", Salt, "795FE1CC500DCE35AE6A8ACCEDD4C87DCB2C5EE8FE05A42EA7AAE3E43568E609"), nullptr},
        {"hash not hex", HashedIni("1", "8", Salt, "x" + Hash.substr(1)), nullptr},
        {"empty hash", HashedIni("1", "8", Salt, ""), nullptr},
        {"salt of 31 digits", HashedIni("1", "8", Salt.substr(1), Hash), nullptr},
        {"salt missing", "[PassWord]\nUse=1\nChrCount=8\nHash=" + Hash + "\n", nullptr},
        {"earlier form", EarlierIni("0=597\n1=598\n2=599\n"), "abc"},
        {"earlier form, low 8 bits", EarlierIni("0=853\n1=598\n2=599\n"), "abc"},
        {"earlier form, a key missing", EarlierIni("0=597\n2=599\n"), nullptr},
        {"earlier form, an asterisk", EarlierIni("0=597\n1=542\n2=599\n"), nullptr},
        {"earlier form, a space", EarlierIni("0=597\n1=532\n2=599\n"), nullptr},
        {"earlier form, huge count and no keys", "[PassWord]\nUse=1\nChrCount=2147483647\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(c.ini);
        PasswordState state = ReadPlaySettings(folder_, 0).Password;
        // Whenever the mode is off, the stored password must be NoPassword, so nothing can match.
        EXPECT_EQ(state.PasswordEnabled, c.password != nullptr);
        if (c.password) {
            EXPECT_TRUE(PasswordMatches(state.ExitPassword, c.password));
            // Appending a character must fail, which shows that the whole sequence is compared,
            // not a prefix.
            EXPECT_FALSE(PasswordMatches(state.ExitPassword, std::string(c.password) + "x"));
        } else {
            EXPECT_TRUE(std::holds_alternative<NoPassword>(state.ExitPassword));
        }
    }
}

TEST_F(PasswordStateTest, HashedFormWinsOverEarlierKeys)
{
    // Earlier-form keys after a valid hashed section are ignored, and the result is still the
    // hashed form.
    WriteIni(HashedIni("1", "8", Salt, Hash) + "0=597\n1=598\n2=599\n");
    PasswordState state = ReadPlaySettings(folder_, 0).Password;
    EXPECT_TRUE(std::holds_alternative<HashedPassword>(state.ExitPassword));
    EXPECT_TRUE(PasswordMatches(state.ExitPassword, "Mironea1"));
}

} // namespace
} // namespace mironea::settings
