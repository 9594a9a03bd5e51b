// Writing INI values: in place, atomically, and never losing what the file held.
#include "platform/profile/Profile.h"

#include "platform/text/Utf.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace mironea::profile {
namespace {

namespace fs = std::filesystem;

class ProfileWriteTest : public testing::Test {
protected:
    test::ScratchFolder folder;
    Profile profile{folder / "Settei.ini"};
    std::string error;

    std::string FileText() const { return folder.Read("Settei.ini"); }
};

// Starting with no file, each write adds its section after the ones already present, so sections
// appear in the order of the calls. An empty value still gives a key line ending in "=".
TEST_F(ProfileWriteTest, CreatesFileAndSectionsInWritingOrder)
{
    ASSERT_TRUE(profile.WriteInteger("Speed", "Value", 3, &error)) << error;
    ASSERT_TRUE(profile.WriteInteger("KaitoMode", "Value", 2, &error)) << error;
    ASSERT_TRUE(profile.WriteString("Font", "Name", "ＭＳ 明朝", &error)) << error;
    ASSERT_TRUE(profile.WriteString("BGM", "MusicName", "", &error)) << error;
    EXPECT_EQ(FileText(), "[Speed]\nValue=3\n[KaitoMode]\nValue=2\n[Font]\nName=ＭＳ 明朝\n[BGM]\nMusicName=\n");
}

// The section and key match even though their case and surrounding blanks differ. Only that line
// is rewritten, keeping the file's own spelling "value". The comment, the blank line and the other
// section stay, and the CRLF endings come back as LF.
TEST_F(ProfileWriteTest, ReplacesInPlaceKeepingTheRest)
{
    folder.Write("Settei.ini", "; mine\r\n[speed]\r\n  value = 2\r\n\r\n[BGM]\r\nMode=1\r\n");
    ASSERT_TRUE(profile.WriteInteger("Speed", "Value", 5, &error)) << error;
    EXPECT_EQ(FileText(), "; mine\n[speed]\nvalue=5\n\n[BGM]\nMode=1\n");
}

// The new key goes after the section's last key line but before the blank line that separates it
// from the next section.
TEST_F(ProfileWriteTest, AddsNewKeyAtTheEndOfItsSection)
{
    folder.Write("Settei.ini", "[PassWord]\nUse=1\n\n[Other]\nx=1\n");
    ASSERT_TRUE(profile.WriteInteger("PassWord", "ChrCount", 4, &error)) << error;
    EXPECT_EQ(FileText(), "[PassWord]\nUse=1\nChrCount=4\n\n[Other]\nx=1\n");
}

// The file holds bytes that are not UTF-8. After an unrelated write, the whole file is stored as
// UTF-8 with LF endings, and reading the old key returns the converted text.
TEST_F(ProfileWriteTest, ShiftJisFileIsRewrittenAsUtf8)
{
    folder.Write("Settei.ini", "[Font]\r\nName=\x82\x6C\x82\x72 \x96\xBE\x92\xA9\r\n");
    ASSERT_TRUE(profile.WriteInteger("Speed", "Value", 4, &error)) << error;
    EXPECT_EQ(FileText(), "[Font]\nName=ＭＳ 明朝\n[Speed]\nValue=4\n");
    EXPECT_EQ(profile.ReadString("Font", "Name", ""), "ＭＳ 明朝");
}

// A second BOM is part of the first line; the rewritten file must not turn that line into a section.
TEST_F(ProfileWriteTest, WrittenValueReadsBackAfterDoubleBom)
{
    folder.Write("Settei.ini", "\xEF\xBB\xBF\xEF\xBB\xBF[Speed]\nValue=1\n");
    ASSERT_TRUE(profile.WriteInteger("Speed", "Value", 5, &error)) << error;
    EXPECT_EQ(profile.ReadInteger("Speed", "Value", 0), 5);
}

// Deleting removes only the key's line, and the section header stays while other keys remain. The
// second call's lower-case section name shows that section matching ignores case.
TEST_F(ProfileWriteTest, DeletesOnlyTheKey)
{
    folder.Write("Settei.ini", "[PassWord]\n0=100\n1=101\nChrCount=2\n");
    ASSERT_TRUE(profile.DeleteKey("PassWord", "0", &error)) << error;
    ASSERT_TRUE(profile.DeleteKey("password", "1", &error)) << error;
    EXPECT_EQ(FileText(), "[PassWord]\nChrCount=2\n");
}

// With no file, deleting succeeds without creating one. With a file that lacks the key, the file
// is left byte for byte, CRLF included, so nothing is rewritten when nothing is removed.
TEST_F(ProfileWriteTest, DeletingMissingKeyChangesNothing)
{
    ASSERT_TRUE(profile.DeleteKey("PassWord", "0", &error)) << error;
    EXPECT_FALSE(profile.FileExists());
    folder.Write("Settei.ini", "[PassWord]\r\nUse=1\r\n");
    ASSERT_TRUE(profile.DeleteKey("PassWord", "0", &error)) << error;
    EXPECT_EQ(FileText(), "[PassWord]\r\nUse=1\r\n");
}

// Profile does not create a missing parent folder: the write fails, the message names the file,
// and the folder stays absent.
TEST_F(ProfileWriteTest, MissingFolderIsAnError)
{
    Profile inMissingFolder(folder / "Kuorte" / "Settei.ini");
    EXPECT_FALSE(inMissingFolder.WriteInteger("Speed", "Value", 3, &error));
    EXPECT_NE(error.find("Settei.ini"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(folder / "Kuorte"));
}

// The limit is set to the old file's size, and the write of a 500-character value is expected to
// fail while it is active. Afterwards the old text must be intact.
TEST_F(ProfileWriteTest, FailedWriteLeavesTheOldFile)
{
    const std::string old = "[Speed]\nValue=2\n";
    folder.Write("Settei.ini", old);
    {
        // The limit lives only in this block, so the checks below read the file without it.
        test::FileSizeLimit limit(old.size());
        EXPECT_FALSE(profile.WriteString("Font", "Name", std::string(500, 'x'), &error));
    }
    EXPECT_NE(error.find("Settei.ini"), std::string::npos) << error;
    EXPECT_EQ(FileText(), old);
    // A single entry means the failed write left no other file, such as a partial copy, beside
    // Settei.ini.
    EXPECT_EQ(folder.EntryCount(), 1);
}

// Settei.ini is a directory here, so it cannot be read as a file. The write must fail with a
// message and leave the directory in place instead of replacing it.
TEST_F(ProfileWriteTest, UnreadableFileIsNotOverwritten)
{
    fs::create_directory(folder / "Settei.ini");
    EXPECT_FALSE(profile.WriteInteger("Speed", "Value", 3, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(folder / "Settei.ini"));
}

// One refused write: name labels the generated test, and section, key and value go straight to
// WriteString. value is a std::string so it can carry an embedded NUL.
struct RefusedCase {
    const char* name;
    const char* section;
    const char* key;
    std::string value;
};

// Lets gtest print a case by its name instead of the struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileRefusedWriteTest : public testing::TestWithParam<RefusedCase> { };

// Anything that would break the line structure could plant other keys in the file.
TEST_P(ProfileRefusedWriteTest, IsRefusedAndLeavesTheFile)
{
    test::ScratchFolder folder;
    const std::string old = "[BGM]\nMode=1\n";
    folder.Write("Settei.ini", old);
    Profile profile(folder / "Settei.ini");
    std::string error;
    EXPECT_FALSE(profile.WriteString(GetParam().section, GetParam().key, GetParam().value, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.Read("Settei.ini"), old);
}

// The cases cover line breaks or NUL in a value, '=', brackets, blanks or line breaks in keys and
// sections, and values, keys and sections whose bytes are not well-formed UTF-8. The final lambda
// turns each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileRefusedWriteTest,
    testing::Values(RefusedCase{"LfInValue", "BGM", "MusicName", "/m/a\n[PassWord]\nUse=0"},
        RefusedCase{"CrInValue", "BGM", "MusicName", "a\rb"},
        RefusedCase{"NulInValue", "BGM", "MusicName", std::string("a\0b", 3)},
        RefusedCase{"EqualsInKey", "BGM", "Mode=2", "1"}, RefusedCase{"EmptyKey", "BGM", " ", "1"},
        RefusedCase{"KeyLikeSection", "BGM", "[x]", "1"}, RefusedCase{"BracketInSection", "BGM]x", "Mode", "1"},
        RefusedCase{"LfInSection", "BGM\nx", "Mode", "1"},
        // One such value would make the next read take the whole file for Shift-JIS.
        RefusedCase{"ShiftJisValue", "BGM", "MusicName", "/m/\x8B\xC8.mp3"},
        RefusedCase{"CutCharacterInValue", "Font", "Name", "\xE6\x98"},
        RefusedCase{"OverlongSlashInValue", "BGM", "MusicName", "/m\xC0\xAF.mp3"},
        RefusedCase{"SurrogateInValue", "BGM", "MusicName", "\xED\xA0\x80"},
        RefusedCase{"Latin1Key", "BGM", "M\xFCsic", "1"}, RefusedCase{"Latin1Section", "B\xC4M", "Mode", "1"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace mironea::profile
