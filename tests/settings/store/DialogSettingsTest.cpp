// The dialog's loading and the OK button's save.
#include "SettingsFolder.h"

#include "screensaver/settings/DialogSettings.h"
#include "screensaver/settings/SettingsFiles.h"

#include <unistd.h>

#include <algorithm>

namespace mironea::settings {
namespace {

using DialogSettingsTest = SettingsFolder;

// The save may end its lines with CR LF. Stripping every '\r' lets the expected text be written
// with plain newlines either way.
std::string WithoutCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST_F(DialogSettingsTest, LoadsNothingWithoutTheSettingsFile)
{
    // A Font.dat alone is not enough. Without Settei.ini the reader returns an empty optional, so
    // the dialog has nothing to load.
    WriteFontDat("\x02");
    EXPECT_FALSE(ReadDialogSettings(folder_));
}

TEST_F(DialogSettingsTest, LoadsStoredValuesAndDefaultsForMissingKeys)
{
    // An empty settings file still counts as present, so every value falls back to its default.
    WriteIni("");
    auto defaults = ReadDialogSettings(folder_);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->Values.Speed, 3);
    EXPECT_EQ(defaults->Values.KaitoMode, 2);
    EXPECT_EQ(defaults->Values.FontName, "ＭＳ 明朝");
    EXPECT_EQ(defaults->Values.FontStyle, gfx::StyleBold);
    EXPECT_EQ(defaults->Values.BGMMode, 0);
    EXPECT_EQ(defaults->ChrCount, 0);
    EXPECT_FALSE(defaults->Values.PassWordUse);

    // KaitoMode is written with a lower-case key, which shows that keys are matched regardless of
    // case.
    WriteIni("[Speed]\nValue=9\n[KaitoMode]\nvalue=1\n[TuikaYusen]\nValue=1\n[Font]\nName=IPAGothic\n"
             "[BGM]\nMode=1\nMusicName=/m/a.mid\nMusicFolda=/m\n[PassWord]\nUse=1\nChrCount=4\n");
    // The byte 0x02 is read as italic, as the expectation below shows.
    WriteFontDat("\x02");
    auto stored = ReadDialogSettings(folder_);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Values.Speed, 9); // the track bar clamps, not the reader
    EXPECT_EQ(stored->Values.KaitoMode, 1);
    EXPECT_TRUE(stored->Values.TuikaYusen);
    EXPECT_EQ(stored->Values.FontName, "IPAGothic");
    EXPECT_EQ(stored->Values.FontStyle, gfx::StyleItalic);
    EXPECT_EQ(stored->Values.BGMMode, 1);
    EXPECT_EQ(stored->Values.MusicName, "/m/a.mid");
    EXPECT_EQ(stored->Values.MusicFolda, "/m");
    EXPECT_TRUE(stored->Values.PassWordUse);
    EXPECT_EQ(stored->ChrCount, 4);
}

TEST_F(DialogSettingsTest, SavingTheDefaultsCreatesTheFolderAndTheDocumentedFiles)
{
    // Removing the whole Kuorte tree makes the save create both folder levels itself.
    std::filesystem::remove_all(root_ / "Kuorte");
    std::string error;
    ASSERT_TRUE(SaveDialogSettings(folder_, DialogSettings{}, &error)) << error;
    // For the defaults, no ChrCount, Salt or Hash key is written, and the font name keeps its
    // full-width characters.
    EXPECT_EQ(WithoutCarriageReturns(ReadIni().value_or("")),
        "[Speed]\nValue=3\n[KaitoMode]\nValue=2\n[TuikaYusen]\nValue=0\n[Font]\nName=ＭＳ 明朝\n"
        "[BGM]\nMode=0\nMusicName=\nMusicFolda=\n[PassWord]\nUse=0\n");
    // The default style, bold, is stored as the single byte 0x01.
    EXPECT_EQ(ReadFontDat(), std::string("\x01"));
    // Only the two settings files remain, so the save leaves no temporary file behind.
    EXPECT_EQ(Listing(), "Font.dat Settei.ini ");
}

TEST_F(DialogSettingsTest, SavingKeepsThePasswordKeysAndRoundTrips)
{
    // The password keys and an unrelated section are already present, and the dialog's save must
    // keep them while it rewrites its own keys.
    WriteIni("[PassWord]\nUse=1\nChrCount=4\nSalt=ab\nHash=cd\n[Other]\nKeep=me\n");
    DialogSettings saved;
    saved.Speed = 5;
    saved.KaitoMode = 0;
    saved.TuikaYusen = true;
    saved.FontName = "IPAPGothic";
    saved.FontStyle = 0xF3; // the high bits are never stored
    saved.BGMMode = 2;
    saved.MusicFolda = "/home/u/曲";
    saved.PassWordUse = false;
    std::string error;
    ASSERT_TRUE(SaveDialogSettings(folder_, saved, &error)) << error;

    auto loaded = ReadDialogSettings(folder_);
    ASSERT_TRUE(loaded);
    // Only the low style bits survive the round trip. 0xF3 comes back as bold and italic, so the
    // expectation is lowered to that before comparing.
    saved.FontStyle = gfx::StyleBold | gfx::StyleItalic;
    EXPECT_EQ(loaded->Values.Speed, saved.Speed);
    EXPECT_EQ(loaded->Values.KaitoMode, saved.KaitoMode);
    EXPECT_EQ(loaded->Values.TuikaYusen, saved.TuikaYusen);
    EXPECT_EQ(loaded->Values.FontName, saved.FontName);
    EXPECT_EQ(loaded->Values.FontStyle, saved.FontStyle);
    EXPECT_EQ(loaded->Values.BGMMode, saved.BGMMode);
    // MusicName was never set in saved, so it reads back empty.
    EXPECT_EQ(loaded->Values.MusicName, "");
    EXPECT_EQ(loaded->Values.MusicFolda, saved.MusicFolda);
    EXPECT_FALSE(loaded->Values.PassWordUse);
    // The dialog never set ChrCount. The value 4 comes from the file and survives the save, even
    // with Use now 0.
    EXPECT_EQ(loaded->ChrCount, 4);

    // "ab" and "cd" are not valid salt or digest text, yet the save copies them unchanged because
    // the dialog does not touch those keys.
    std::string ini = ReadIni().value_or("");
    EXPECT_NE(ini.find("Salt=ab"), std::string::npos);
    EXPECT_NE(ini.find("Hash=cd"), std::string::npos);
    EXPECT_NE(ini.find("Keep=me"), std::string::npos);
}

// A "Font.dat" that cannot be replaced (here a folder of that name, which stops root too).
TEST_F(DialogSettingsTest, AFailedSaveReportsAndLeavesTheSettingsFileAsItWas)
{
    // The CR LF line ends make the later comparison byte for byte, so any rewrite of the file
    // would show.
    const std::string old = "[Speed]\r\nValue=4\r\n[PassWord]\r\nUse=1\r\n";
    WriteIni(old);
    // A non-empty directory named Font.dat cannot be replaced by a file, so writing Font.dat
    // fails.
    std::filesystem::create_directories(FontDatPath(folder_) / "in-the-way");
    const std::string before = Listing();

    std::string error;
    EXPECT_FALSE(SaveDialogSettings(folder_, DialogSettings{}, &error));
    EXPECT_NE(error, "");
    // Settei.ini must still hold its old bytes after the failed save, and the listing must show no
    // leftover file.
    EXPECT_EQ(ReadIni(), old);
    EXPECT_EQ(Listing(), before);
}

TEST_F(DialogSettingsTest, ASaveIntoAReadOnlyFolderReportsAndChangesNothing)
{
    // The root user is not stopped by directory permissions, so this failure would not occur.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const std::string old = "[Speed]\nValue=4\n";
    WriteIni(old);
    WriteFontDat("\x02");
    // With read and execute only, files in the folder can still be read, but none can be created,
    // renamed or removed.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    std::string error;
    EXPECT_FALSE(SaveDialogSettings(folder_, DialogSettings{}, &error));
    EXPECT_NE(error, "");
    EXPECT_EQ(ReadIni(), old);
    EXPECT_EQ(ReadFontDat(), std::string("\x02"));
}

} // namespace
} // namespace mironea::settings
