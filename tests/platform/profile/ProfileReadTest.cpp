// Reading INI values with the Windows profile semantics.
#include "platform/profile/Profile.h"

#include "tests/support/ScratchFolder.h"

#include <climits>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mironea::profile {
namespace {

// Both defaults differ from every value in the files, so a fallback can be told apart from a read.
constexpr std::string_view Default = "DEF";
constexpr int DefaultInteger = -7;

// Builds long values, such as 1000 copies of a three-byte character.
std::string Repeat(std::string_view s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// "ＭＳ 明朝" in Shift-JIS.
const std::string MsMinchoShiftJis = "\x82\x6C\x82\x72 \x96\xBE\x92\xA9";
// Uses CRLF endings with two sections. The expected results show the Shift-JIS value coming back
// as UTF-8, with no CR left in any value.
const std::string ShiftJisCrLfFile = "[Font]\r\nName=" + MsMinchoShiftJis + "\r\n[Speed]\r\nValue=5\r\n";

// exists is what KeyExists must return. expectedInteger is the default whenever the value is not a
// plain decimal int.
struct ReadCase {
    const char* name;
    std::optional<std::string> file; // nullopt: no file at all
    const char* section;
    const char* key;
    std::string expectedString; // read with Default
    int expectedInteger; // read with DefaultInteger
    bool exists;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileReadTest : public testing::TestWithParam<ReadCase> { };

TEST_P(ProfileReadTest, Reads)
{
    const ReadCase& c = GetParam();
    // Each case gets an empty folder, so a case without a file really has none.
    test::ScratchFolder folder;
    if (c.file)
        folder.Write("Settei.ini", *c.file);
    const Profile profile(folder / "Settei.ini");

    EXPECT_EQ(profile.ReadString(c.section, c.key, Default), c.expectedString);
    EXPECT_EQ(profile.ReadInteger(c.section, c.key, DefaultInteger), c.expectedInteger);
    EXPECT_EQ(profile.KeyExists(c.section, c.key), c.exists);
    // An empty file still counts as existing.
    EXPECT_EQ(profile.FileExists(), c.file.has_value());
}

// Section and key names match in any case, and blanks around names and values are trimmed. One
// pair of matching outer quotes is dropped. The first duplicate key wins, and so does the first
// section of a name. Integers are decimal, with at most one sign, and must fit in int: -2147483648
// is read, 2147483648 falls back. Values are cut to 2047 bytes at a character boundary, so 682 × 3
// = 2046 fits and 683 × 3 = 2049 would not.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileReadTest,
    testing::Values(ReadCase{"MissingFile", std::nullopt, "Speed", "Value", "DEF", -7, false},
        ReadCase{"EmptyFile", "", "Speed", "Value", "DEF", -7, false},
        ReadCase{"Plain", "[Speed]\nValue=5\n", "Speed", "Value", "5", 5, true},
        ReadCase{"KeyInOtherCase", "[KaitoMode]\nvalue=1\n", "KaitoMode", "Value", "1", 1, true},
        ReadCase{"SectionInOtherCase", "[kaitomode]\nValue=0\n", "KaitoMode", "Value", "0", 0, true},
        ReadCase{"BlanksTrimmed", "[Font]\n  Name =  ＭＳ 明朝 \t\n", "Font", "Name", "ＭＳ 明朝", -7, true},
        ReadCase{"BlanksAroundSectionName", " [ Speed ] \nValue=4\n", "Speed", "Value", "4", 4, true},
        ReadCase{"QuotesDropped", "[BGM]\nMusicName=\"/m/a b.mp3\"\n", "BGM", "MusicName", "/m/a b.mp3", -7, true},
        ReadCase{"QuotedInteger", "[Speed]\nValue='4'\n", "Speed", "Value", "4", 4, true},
        ReadCase{"UnmatchedQuoteKept", "[BGM]\nMusicName=\"a\n", "BGM", "MusicName", "\"a", -7, true},
        ReadCase{"FirstDuplicateKeyWins", "[Speed]\nValue=2\nValue=4\n", "Speed", "Value", "2", 2, true},
        ReadCase{
            "FirstDuplicateSectionWins", "[Speed]\nOther=1\n[Speed]\nValue=4\n", "Speed", "Value", "DEF", -7, false},
        ReadCase{"KeyBeforeAnySection", "Value=1\n[Speed]\n", "Speed", "Value", "DEF", -7, false},
        ReadCase{"KeyOfAnotherSection", "[BGM]\nValue=1\n[Speed]\nOther=2\n", "Speed", "Value", "DEF", -7, false},
        ReadCase{"LineWithoutEqualsIsNoKey", "[Speed]\nValue\nValue=3\n", "Speed", "Value", "3", 3, true},
        ReadCase{"EmptyValue", "[BGM]\nMusicName=\n", "BGM", "MusicName", "", -7, true},
        ReadCase{"TextIsNoInteger", "[Speed]\nValue=3x\n", "Speed", "Value", "3x", -7, true},
        ReadCase{"HexIsNoInteger", "[Speed]\nValue=0x10\n", "Speed", "Value", "0x10", -7, true},
        ReadCase{"FractionIsNoInteger", "[Speed]\nValue=3.5\n", "Speed", "Value", "3.5", -7, true},
        ReadCase{"PlusSign", "[Speed]\nValue=+7\n", "Speed", "Value", "+7", 7, true},
        ReadCase{"MinusSign", "[Speed]\nValue=-12\n", "Speed", "Value", "-12", -12, true},
        ReadCase{"TwoSigns", "[Speed]\nValue=+-3\n", "Speed", "Value", "+-3", -7, true},
        ReadCase{"SignAlone", "[Speed]\nValue=-\n", "Speed", "Value", "-", -7, true},
        ReadCase{"SmallestInt", "[Speed]\nValue=-2147483648\n", "Speed", "Value", "-2147483648", INT_MIN, true},
        ReadCase{"BeyondInt", "[Speed]\nValue=2147483648\n", "Speed", "Value", "2147483648", -7, true},
        ReadCase{"ShiftJisWithCrLf", ShiftJisCrLfFile, "Font", "Name", "ＭＳ 明朝", -7, true},
        ReadCase{"ShiftJisWithCrLfInteger", ShiftJisCrLfFile, "Speed", "Value", "5", 5, true},
        ReadCase{"Bom", "\xEF\xBB\xBF[Speed]\r\nValue=4\r\n", "Speed", "Value", "4", 4, true},
        ReadCase{"LoneCrLines", "[Speed]\rValue=2\r", "Speed", "Value", "2", 2, true},
        // 1000 three-byte characters are cut to the 682 that fit in 2047 bytes.
        ReadCase{"LongValueCutAtCharacter", "[Font]\nName=" + Repeat("あ", 1000) + "\n", "Font", "Name",
            Repeat("あ", 682), -7, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ProfileTest, FolderInPlaceOfFileReadsAsMissing)
{
    test::ScratchFolder folder;
    // A directory at the profile's path counts as no file, and reads give the defaults.
    std::filesystem::create_directory(folder / "Settei.ini");
    const Profile profile(folder / "Settei.ini");
    EXPECT_FALSE(profile.FileExists());
    EXPECT_EQ(profile.ReadInteger("Speed", "Value", 3), 3);
}

// A FIFO's open() would wait for a writer for ever. Every value read opens the file anew; the
// refusal is said once all the same.
TEST(ProfileTest, FifoInPlaceOfFileReadsAsMissingAndIsSaidOnce)
{
    test::ScratchFolder folder;
    const auto file = folder / "Settei.ini";
    // The FIFO stands where the profile file would be.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    const Profile profile(file);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(profile.FileExists());
    EXPECT_EQ(profile.ReadInteger("Speed", "Value", 3), 3);
    EXPECT_EQ(profile.ReadString("Font", "Name", Default), Default);
    EXPECT_FALSE(profile.KeyExists("Speed", "Value"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "Mironea: \"" + file.string() + "\" is not a regular file and is not read; the default settings apply.\n");
    std::string error;
    // The write fails on a new Profile too. Its message comes after the capture ends, so it is not
    // checked.
    EXPECT_FALSE(Profile(file).WriteInteger("Speed", "Value", 5, &error)) << "a FIFO is never replaced";
}

} // namespace
} // namespace mironea::profile
