// The background music keys as they are stored.
#include "SettingsFolder.h"

#include "screensaver/settings/MusicSettingsReader.h"

namespace mironea::settings {
namespace {

using MusicSettingsTest = SettingsFolder;

TEST_F(MusicSettingsTest, ReadsTheStoredValuesOrTheDefaults)
{
    // Nothing has been written yet, so the defaults come back and SettingsFileExists is false.
    MusicSettings none = ReadMusicSettings(folder_);
    EXPECT_FALSE(none.SettingsFileExists);
    EXPECT_EQ(none.Mode, 0);

    // Section and key names are matched regardless of case, and non-ASCII path text is kept as
    // stored.
    WriteIni("[bgm]\nmode=2\nMusicName=/home/u/a.mp3\nMusicFolda=/home/u/曲\n");
    MusicSettings stored = ReadMusicSettings(folder_);
    EXPECT_TRUE(stored.SettingsFileExists);
    EXPECT_EQ(stored.Mode, 2);
    EXPECT_EQ(stored.MusicName, "/home/u/a.mp3");
    EXPECT_EQ(stored.MusicFolda, "/home/u/曲");

    // A Mode that is not a number falls back to 0 while the file still counts as present. The
    // absent path keys read as empty.
    WriteIni("[BGM]\nMode=random\n");
    MusicSettings damaged = ReadMusicSettings(folder_);
    EXPECT_TRUE(damaged.SettingsFileExists);
    EXPECT_EQ(damaged.Mode, 0);
    EXPECT_EQ(damaged.MusicName, "");
    EXPECT_EQ(damaged.MusicFolda, "");
}

} // namespace
} // namespace mironea::settings
