// When the music is set up, and what it chooses from the settings.
#include "BackgroundMusicFixture.h"
#include "screensaver/musicfiles/MusicFiles.h"

#include <set>
#include <vector>

namespace mironea::music::test {
namespace {

// One row of the due check: the set-up start time and the fake host's clock, both unsigned 32-bit
// milliseconds, and whether set-up is expected to be due then. Because the type is unsigned, the
// elapsed time is taken modulo 2^32.
struct DueCase {
    std::uint32_t startTime;
    std::uint32_t now;
    bool due;
};

TEST_F(BackgroundMusicTest, SetUpIsDueOnceThreeSecondsAfterStart)
{
    // Set-up is due once 3000 ms or more have passed, and 3000 counts as due: a start of 1000 is
    // not due at 3999 and is due at 4000. The wrap rows use unsigned subtraction. For example,
    // (2704 - 4294967000) mod 2^32 = 2704 + 296 = 3000, so the set-up is due.
    const DueCase cases[] = {
        {0, 100000, false}, // start-up not finished
        {1000, 3999, false},
        {1000, 4000, true},
        {1000, 4001, true},
        // Across the clock's wrap: start 296 ms before it, due 2704 ms after it.
        {4294967000u, 4294967295u, false},
        {4294967000u, 2703, false},
        {4294967000u, 2704, true},
        {4294967000u, 100000, true},
    };
    for (const DueCase& c : cases) {
        // MusicSetUpDue reads the time from the fake host, so the clock is set for each row before
        // the call.
        host.now = c.now;
        EXPECT_EQ(music.MusicSetUpDue(c.startTime), c.due) << c.startTime << " " << c.now;
    }
    // After one set-up, MusicSetUpDone blocks any further one, even though 99000 ms have passed
    // since the start at 1000.
    music.MusicSetUp(MusicSettings{});
    EXPECT_TRUE(music.State().MusicSetUpDone);
    host.now = 100000;
    EXPECT_FALSE(music.MusicSetUpDue(1000)) << "never again";
}

// One settings scenario and what it should produce. In the rows below, mode 1 plays musicName,
// mode 2 searches musicFolda, and every other mode leaves the music off. messageRuns is the
// expected value of the fake host's counter after the run.
struct ChoiceCase {
    const char* name;
    bool settingsFileExists;
    int mode;
    const char* musicName; // relative to the test folder; "" stays empty
    const char* musicFolda; // likewise; "." is the test folder
    std::vector<const char*> files;
    bool musicOn;
    bool randomMusic;
    int messageRuns;
};

// Makes gtest print only the case name in failure output, not the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class MusicChoiceTest : public BackgroundMusicTest, public testing::WithParamInterface<ChoiceCase> {
protected:
    // Maps a relative setting onto the temporary folder. "." becomes the folder itself, an empty
    // string stays empty so the settings see a missing name, and anything else is joined below the
    // folder.
    std::string InFolder(const std::string& relative)
    {
        if (relative == ".")
            return folder.Path();
        return relative.empty() ? "" : folder.Path(relative);
    }
};

TEST_P(MusicChoiceTest, SetUpChoosesTheMusicOfTheSettings)
{
    const ChoiceCase& c = GetParam();
    std::set<std::string> tracks;
    // Only files that IsMusicFile accepts become candidates. AddFile returns the full path, and
    // folder.Path(file) gives the same string, so the two can be compared with what the player
    // opens.
    for (const char* file : c.files)
        if (musicfiles::IsMusicFile(folder.AddFile(file)))
            tracks.insert(folder.Path(file));

    host.now = SetUpTime;
    // The MusicSettings fields are given in this order: settings file present, mode, single file,
    // folder.
    music.MusicSetUp(MusicSettings{c.settingsFileExists, c.mode, InFolder(c.musicName), InFolder(c.musicFolda)});
    WatchUntilTracksFound();
    music.MusicWatch();
    // The extra watch and 200 ticks give the set-up time to reach the player and draw a title
    // before the checks.
    RunTicks(200);

    EXPECT_TRUE(music.State().MusicSetUpDone);
    EXPECT_EQ(music.MusicOn(), c.musicOn);
    EXPECT_EQ(music.State().RandomMusic, c.randomMusic);
    EXPECT_EQ(host.messageRuns, c.messageRuns);
    // When the music is off, the player gets no calls at all, not even Open, and no title is
    // drawn.
    if (!c.musicOn) {
        EXPECT_TRUE(player.calls.empty()) << "music off touches no player";
        EXPECT_TRUE(host.titles.empty());
        return;
    }
    ASSERT_FALSE(player.Opened().empty());
    const std::string first = player.Opened().front();
    // A single-file setting must open exactly that file first. A folder setting opens one of the
    // found tracks in random order, so membership is checked instead.
    if (*c.musicName)
        EXPECT_EQ(first, folder.Path(c.musicName));
    else
        EXPECT_TRUE(tracks.count(first)) << first;
    ASSERT_FALSE(host.titles.empty());
    // The title is the one musicfiles::MusicTitle derives from the first opened path, so the title
    // and the opened file agree.
    EXPECT_EQ(host.titles.front(), musicfiles::MusicTitle(first));
}

// Folders count tracks at any depth and accept upper-case extensions such as "b.MID". A single
// track gives RandomMusic false. A name that is a folder or is missing leaves the music off. A
// folder without music still records 2 message runs.
INSTANTIATE_TEST_SUITE_P(Settings, MusicChoiceTest,
    testing::Values(ChoiceCase{"NoSettingsFile", false, 1, "song.mp3", "", {"song.mp3"}, false, false, 1},
        ChoiceCase{"ModeNone", true, 0, "song.mp3", ".", {"song.mp3"}, false, false, 1},
        ChoiceCase{"OneFile", true, 1, "song.mp3", "", {"song.mp3"}, true, false, 2},
        ChoiceCase{"OneFileMissing", true, 1, "gone.mp3", "", {"song.mp3"}, false, false, 1},
        ChoiceCase{"OneFileEmptyName", true, 1, "", "", {"song.mp3"}, false, false, 1},
        ChoiceCase{"OneFileNamesAFolder", true, 1, "sub", "", {"sub/song.mp3"}, false, false, 1},
        ChoiceCase{"Folder", true, 2, "", ".", {"a.mp3", "b.mid", "c.mp3"}, true, true, 3},
        ChoiceCase{"FolderMissing", true, 2, "", "gone", {"a.mp3"}, false, false, 1},
        ChoiceCase{"FolderWithoutMusic", true, 2, "", ".", {"a.wav", "notes.txt"}, false, false, 2},
        ChoiceCase{"FolderWithSubfoldersOnly", true, 2, "", ".", {"x/a.mp3", "y/z/b.MID"}, true, true, 3},
        ChoiceCase{"FolderWithOneTrack", true, 2, "", ".", {"deep/only.mid", "cover.jpg"}, true, false, 3},
        ChoiceCase{"ModeThree", true, 3, "song.mp3", ".", {"song.mp3"}, false, false, 1},
        ChoiceCase{"ModeNegative", true, -1, "song.mp3", ".", {"song.mp3"}, false, false, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace mironea::music::test
