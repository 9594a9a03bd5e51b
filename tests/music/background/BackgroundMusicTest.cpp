// The background music with a recording player and a hand-set clock.
#include "screensaver/music/BackgroundMusic.h"
#include "MusicFakes.h"
#include "screensaver/music/MusicFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <set>
#include <thread>

namespace mironea::music {
namespace {

using settings::MusicSettings;
using test::FakeHost;
using test::FakePlayer;

// Clock value at which the tests run the set-up. Mp3StartTime and the end-of-track times below are
// counted from it.
constexpr std::uint32_t SetUpTime = 3000;
// Each watch moves the hand-set clock by 25 ms, so 40 ticks are one second of clock time and 40 *
// 60 ticks a minute.
constexpr std::uint32_t TickMs = 25;

// Each test gets its own folder of files, a host that serves as both MusicHost and TitleDisplay, a
// recording player and a Random with a fixed seed.
class BackgroundMusicTest : public testing::Test {
protected:
    test::MusicFolder folder;
    FakeHost host;
    FakePlayer player;
    common::Random random{20240607};
    // Declared after its four collaborators, because members are built in declaration order and it
    // holds references to them.
    BackgroundMusic music{host, host, player, random};

    // The set-up and the watch of the same tick, as the host runs them; a folder's tracks come
    // with the first watch after its search has ended.
    void SetUpAt(std::uint32_t now, int mode, const std::string& name, const std::string& folda)
    {
        // Runs the host's tick in order: set-up, then waiting out any folder search, then one
        // watch at the same clock value. That watch is when a folder's first track is opened.
        host.now = now;
        music.MusicSetUp(MusicSettings{true, mode, name, folda});
        WatchUntilTracksFound();
        music.MusicWatch();
    }
    void WatchUntilTracksFound()
    {
        // The clock is not advanced while waiting, so a folder's tracks are found at the set-up
        // time. The 1 ms sleep gives the search time to progress, and each watch is what notices
        // it has ended.
        while (music.SearchingForTracks()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            music.MusicWatch();
        }
    }
    // Mode 1 plays the named file and mode 2 plays the folder; the other field is left empty.
    void PlayOneFile(const std::string& path, std::uint32_t now = SetUpTime) { SetUpAt(now, 1, path, ""); }
    void PlayFolder() { SetUpAt(SetUpTime, 2, "", folder.Path()); }

    void WatchAt(std::uint32_t now)
    {
        host.now = now;
        music.MusicWatch();
    }
    // Each tick counts from the current clock, not from SetUpTime, so calls stack: WatchAt(t)
    // followed by RunTicks(40) ends at t + 1000.
    void RunTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            WatchAt(host.now + TickMs);
    }
};

// Start time given to MusicSetUpDue, the clock at the check, and whether the set-up should be due.
struct DueCase {
    std::uint32_t startTime;
    std::uint32_t now;
    bool due;
};

TEST_F(BackgroundMusicTest, SetUpIsDueOnceThreeSecondsAfterStart)
{
    // Times are unsigned 32-bit milliseconds, so elapsed time is taken modulo 2^32. For start
    // 4294967000 and now 2704 that is 296 + 2704 = 3000, exactly due. A start of 0 is never due,
    // whatever the clock.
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
        host.now = c.now;
        EXPECT_EQ(music.MusicSetUpDue(c.startTime), c.due) << c.startTime << " " << c.now;
    }
    // Even all-default settings mark the set-up done. After that it is not due again, whatever the
    // start and clock.
    music.MusicSetUp(MusicSettings{});
    EXPECT_TRUE(music.State().MusicSetUpDone);
    host.now = 100000;
    EXPECT_FALSE(music.MusicSetUpDue(1000)) << "never again";
}

// One row of the settings table: files placed in the test folder, the settings given to the
// set-up, and the expected music state.
struct ChoiceCase {
    const char* name;
    bool settingsFileExists;
    int mode;
    const char* musicName; // relative to the test folder; "" stays empty
    const char* musicFolda; // likewise; "." is the test folder
    std::vector<const char*> files;
    bool musicOn;
    bool randomMusic;
    // Expected ProcessMessages runs over set-up and 200 ticks. In the table this is 1 when music
    // stays off, 2 for a single file or a folder without music, and 3 for a folder with tracks.
    int messageRuns;
};

// Lets gtest print a row by its name in test names and failure messages.
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class MusicChoiceTest : public BackgroundMusicTest, public testing::WithParamInterface<ChoiceCase> {
protected:
    // Maps the table's relative names to paths. An empty name stays empty so that case reaches the
    // set-up unchanged; any other name is joined under the folder.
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
    // Only files that IsMusicFile accepts count as possible first tracks, so a .wav or .txt never
    // does.
    std::set<std::string> tracks;
    for (const char* file : c.files)
        if (IsMusicFile(folder.AddFile(file)))
            tracks.insert(folder.Path(file));

    host.now = SetUpTime;
    // The settings-file flag and mode come from the row, including the out-of-range modes 3 and
    // -1. The 200 ticks that follow are five seconds of clock time.
    music.MusicSetUp(MusicSettings{c.settingsFileExists, c.mode, InFolder(c.musicName), InFolder(c.musicFolda)});
    WatchUntilTracksFound();
    music.MusicWatch();
    RunTicks(200);

    EXPECT_TRUE(music.State().MusicSetUpDone);
    EXPECT_EQ(music.MusicOn(), c.musicOn);
    EXPECT_EQ(music.State().RandomMusic, c.randomMusic);
    EXPECT_EQ(host.messageRuns, c.messageRuns);
    // With music off the player must be untouched, not even closed, and no title drawn.
    if (!c.musicOn) {
        EXPECT_TRUE(player.calls.empty()) << "music off touches no player";
        EXPECT_TRUE(host.titles.empty());
        return;
    }
    ASSERT_FALSE(player.Opened().empty());
    const std::string first = player.Opened().front();
    // A named file must be what opens first. Otherwise any music file found in the folder may come
    // first.
    if (*c.musicName)
        EXPECT_EQ(first, folder.Path(c.musicName));
    else
        EXPECT_TRUE(tracks.count(first)) << first;
    ASSERT_FALSE(host.titles.empty());
    // The first drawn title must be the title of the first opened path.
    EXPECT_EQ(host.titles.front(), MusicTitle(first));
}

// FolderWithoutMusic runs messages twice yet stays off. FolderWithOneTrack turns music on without
// random play.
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

TEST_F(BackgroundMusicTest, ExtensionCaseDoesNotChangeTheWayAFileIsWatched)
{
    // MIDI is polled on every 40th tick; MP3 is timed by the clock and never asked.
    for (const char* name : {"SONG.MID", "Song.Mp3"}) {
        // A fresh player, host and Random for each name keep the two files' call counts apart.
        FakePlayer fresh;
        FakeHost freshHost;
        common::Random freshRandom{1};
        BackgroundMusic own(freshHost, freshHost, fresh, freshRandom);
        // Reported as playing, so the poll leaves the MIDI running and only one open is recorded.
        fresh.playing = true;
        freshHost.now = SetUpTime;
        own.MusicSetUp(MusicSettings{true, 1, folder.AddFile(name), ""});
        // 40 ticks of 25 ms reach exactly the first MIDI poll: SONG.MID gets one query and
        // Song.Mp3 none.
        for (int i = 0; i < 40; ++i) {
            freshHost.now += TickMs;
            own.MusicWatch();
        }
        EXPECT_EQ(fresh.Opened().size(), 1u) << name;
        EXPECT_EQ(fresh.playingQueries, IsMidiFile(name) ? 1 : 0) << name;
    }
}

TEST_F(BackgroundMusicTest, OneFileOfAnotherTypeIsHandedToTheMp3PathByTheSameTick)
{
    // The set-up draws the title at once, but only the first watch opens the .wav. That watch
    // takes the clock value as the MP3 start time.
    std::string wav = folder.AddFile("chime.wav");
    host.now = SetUpTime;
    music.MusicSetUp(MusicSettings{true, 1, wav, ""});
    EXPECT_TRUE(player.calls.empty()) << "the set-up itself starts only .mid and .mp3";
    EXPECT_EQ(host.titles, std::vector<std::string>{"chime.wav"});

    music.MusicWatch();
    EXPECT_EQ(player.Opened(), std::vector<std::string>{wav});
    EXPECT_EQ(player.calls.back(), "Play");
    EXPECT_EQ(music.State().Mp3StartTime, SetUpTime);
}

// Track length as the player reports it, and the clock value at which it starts.
struct EndCase {
    const char* name;
    int playSeconds;
    std::uint32_t startTime;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class Mp3EndTest : public BackgroundMusicTest, public testing::WithParamInterface<EndCase> { };

TEST_P(Mp3EndTest, TrackIsOverOneSecondAfterItsWholeSecondsHavePassed)
{
    const EndCase& c = GetParam();
    std::string song = folder.AddFile("song.mp3");
    player.playSeconds[song] = c.playSeconds;
    PlayOneFile(song, c.startTime);
    ASSERT_EQ(player.Opened().size(), 1u);

    // For ThreeSeconds: 3000 + 3000 + 1000 = 7000, still playing at 7000 and restarted at 7001.
    // For EndAcrossTheClockWrap the unsigned sum wraps: 4294966000 + 3000 becomes 1704.
    std::uint32_t last = c.startTime + static_cast<std::uint32_t>(c.playSeconds) * 1000 + 1000;
    WatchAt(last);
    EXPECT_EQ(player.Opened().size(), 1u) << "still playing at exactly +1000 ms";
    WatchAt(last + 1);
    EXPECT_EQ(player.Opened().size(), 2u) << "started again 1 ms later";
    EXPECT_EQ(player.Opened().back(), song);
    // The restart takes that watch's clock value as the new start.
    EXPECT_EQ(music.State().Mp3StartTime, last + 1);
}

INSTANTIATE_TEST_SUITE_P(Times, Mp3EndTest,
    testing::Values(EndCase{"Unknown", 0, SetUpTime}, EndCase{"ThreeSeconds", 3, SetUpTime},
        EndCase{"FourMinutes", 240, 123456}, EndCase{"StartNearTheClockWrap", 2, 4294960000u},
        EndCase{"EndJustBeforeTheClockWrap", 2, 4294964295u}, EndCase{"EndAcrossTheClockWrap", 2, 4294966000u},
        EndCase{"EndRightAfterTheClockWrap", 2, 4294964296u}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// INT_MAX seconds in milliseconds cannot fit in 32 bits. Even INT32_MAX ms after start, the track
// must still not restart.
TEST_F(BackgroundMusicTest, TrackLongerThanTheClockCanMeasureDoesNotEndEarly)
{
    std::string song = folder.AddFile("endless.mp3");
    player.playSeconds[song] = INT_MAX;
    PlayOneFile(song);
    for (std::uint32_t later : {1000000u, static_cast<std::uint32_t>(INT32_MAX)}) {
        WatchAt(SetUpTime + later);
        EXPECT_EQ(player.Opened().size(), 1u) << later;
    }
}

TEST_F(BackgroundMusicTest, MidiIsPolledOnEvery40thTickAndRewoundWhenItHasStopped)
{
    host.now = SetUpTime;
    music.MusicSetUp(MusicSettings{true, 1, folder.AddFile("song.mid"), ""});
    // The set-up's own calls are dropped, so only the polls' calls are compared.
    player.calls.clear();
    // The player answers "not playing", so each 40th tick rewinds with Stop then Play, without
    // another Open.
    for (int round = 0; round < 3; ++round) {
        RunTicks(39);
        EXPECT_EQ(player.playingQueries, round) << "not asked before the 40th tick";
        EXPECT_TRUE(player.calls.empty());
        RunTicks(1);
        EXPECT_EQ(player.playingQueries, round + 1);
        EXPECT_EQ(player.calls, (std::vector<std::string>{"Stop", "Play"})) << "rewound, not reopened";
        player.calls.clear();
    }
    // Once the player reports playing, 400 more ticks hold ten polls and none of them calls the
    // player.
    player.playing = true;
    RunTicks(400);
    EXPECT_TRUE(player.calls.empty()) << "a playing track is left alone";
}

TEST_F(BackgroundMusicTest, RandomPlayStartsEveryTrackOnceInEachCycle)
{
    std::vector<std::string> tracks = {folder.AddFile("a.mp3"), folder.AddFile("b.mid"), folder.AddFile("x/c.mp3"),
        folder.AddFile("x/y/d.MID"), folder.AddFile(".e.mp3")};
    // Only a.mp3 has a length (2 s); the rest report 0 seconds.
    player.playSeconds[tracks[0]] = 2;
    PlayFolder();
    // The nested x/y/d.MID and the dot-named .e.mp3 are both counted, giving 5 tracks.
    ASSERT_EQ(music.State().TrackCount, 5);

    constexpr int Cycles = 40;
    // Ticks until 40 cycles of 5 opens, 200 in all, are recorded. Each block of 5 consecutive
    // opens is one cycle.
    while (player.Opened().size() < Cycles * tracks.size())
        RunTicks(1);

    std::vector<std::string> opened = player.Opened();
    std::set<std::vector<std::string>> orders;
    std::set<std::string> all(tracks.begin(), tracks.end());
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        std::vector<std::string> order(opened.begin() + cycle * 5, opened.begin() + cycle * 5 + 5);
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), all) << "cycle " << cycle;
        orders.insert(order);
    }
    // 5 tracks allow 120 orders. More than 10 distinct ones in 40 cycles rule out a fixed order.
    EXPECT_GT(orders.size(), 10u) << "the order is random, not fixed";
    EXPECT_EQ(host.titles.back(), MusicTitle(opened.back()));
    EXPECT_TRUE(music.State().RandomMusic);
}

TEST_F(BackgroundMusicTest, FolderWithOneTrackPlaysItOverAndOver)
{
    std::string only = folder.AddFile("sub/only.mp3");
    PlayFolder();
    ASSERT_FALSE(music.State().RandomMusic);
    // A track of unknown length is still playing at +1000 ms (tick 40) and restarts at tick 41. So
    // 123 ticks give the first open plus 3 restarts: 4 opens.
    RunTicks(41 * 3);
    EXPECT_EQ(player.Opened(), std::vector<std::string>(4, only));
}

// The scene goes on while the folder is searched: the set-up returns at once with the music off.
TEST_F(BackgroundMusicTest, FolderIsSearchedBesideTheSceneAndClosingStopsTheSearch)
{
    folder.AddFile("a.mp3");
    folder.AddFile("b.mid");
    host.now = SetUpTime;
    // MusicSetUp returns while the search goes on: set-up done, no track, no title.
    music.MusicSetUp(MusicSettings{true, 2, "", folder.Path()});
    EXPECT_TRUE(music.State().MusicSetUpDone);
    EXPECT_TRUE(music.SearchingForTracks());
    EXPECT_FALSE(music.MusicOn()) << "no title is drawn before there is a track";
    // Stopping during the search ends it. The 200 later ticks must neither open a track nor draw a
    // title.
    music.StopMusic();
    EXPECT_FALSE(music.SearchingForTracks());
    RunTicks(200);
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(host.titles.empty());
}

TEST_F(BackgroundMusicTest, StopMusicTouchesNothingWhileTheMusicIsOff)
{
    folder.AddFile("song.mp3");
    music.StopMusic(); // closed within the first 3 seconds
    // Mode 0 leaves the music off, so this second StopMusic must not reach the player either.
    SetUpAt(SetUpTime, 0, folder.Path("song.mp3"), "");
    music.StopMusic();
    EXPECT_TRUE(player.calls.empty());
}

TEST_F(BackgroundMusicTest, StopMusicStopsAndClosesAndNothingRestartsAfterwards)
{
    PlayOneFile(folder.AddFile("song.mid"));
    player.calls.clear();
    music.StopMusic();
    // Stop comes before Close. Later ticks add nothing, so the count stays at two.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"Stop", "Close"}));
    EXPECT_FALSE(music.MusicOn());
    RunTicks(200);
    EXPECT_EQ(player.calls.size(), 2u);
}

TEST_F(BackgroundMusicTest, DamagedSingleFileIsRetriedAfterASecondAndReportedOnce)
{
    std::string song = folder.AddFile("broken.mp3");
    player.damaged.insert(song);
    PlayOneFile(song);
    // A failed open is timed like a track of unknown length: still one attempt at +1000 and a
    // second at +1001. After that one comes every 41 ticks, 2 + 9 = 11 opens, with the error
    // reported only the first time.
    WatchAt(SetUpTime + 1000);
    EXPECT_EQ(player.Opened().size(), 1u);
    WatchAt(SetUpTime + 1001);
    EXPECT_EQ(player.Opened().size(), 2u);
    RunTicks(41 * 9);
    EXPECT_EQ(player.Opened().size(), 11u) << "one attempt on every 41st tick, the first past a second";
    EXPECT_TRUE(music.MusicOn());
    EXPECT_EQ(host.errors.size(), 1u);
}

TEST_F(BackgroundMusicTest, DamagedSingleMidiIsOpenedAfreshAtTheNextPoll)
{
    std::string song = folder.AddFile("broken.mid");
    player.damaged.insert(song);
    PlayOneFile(song);
    // The first poll, 40 ticks in, opens the damaged MIDI again: 2 opens.
    RunTicks(40);
    EXPECT_EQ(player.Opened().size(), 2u);
}

TEST_F(BackgroundMusicTest, DamagedTracksDoNotStopRandomPlay)
{
    std::vector<std::string> broken
        = {folder.AddFile("bad1.mp3"), folder.AddFile("bad2.mid"), folder.AddFile("bad3.mp3")};
    std::string good = folder.AddFile("good.mp3");
    player.damaged.insert(broken.begin(), broken.end());
    PlayFolder();

    constexpr int Ticks = 40 * 60; // a minute
    for (int i = 0; i < Ticks; ++i) {
        std::size_t before = player.Opened().size();
        RunTicks(1);
        EXPECT_LE(player.Opened().size(), before + 1) << "at most one attempt per tick";
    }
    // good.mp3 has no listed length, so each play lasts about 41 ticks and 2400 ticks fit about
    // 58. More than 5 plays of it and at most 61 opens in all bound the retries of the three
    // damaged files.
    EXPECT_GT(player.Count("Open " + good), 5);
    EXPECT_LE(player.Opened().size(), 61u);
    EXPECT_TRUE(music.MusicOn());
    EXPECT_EQ(host.errors.size(), 3u) << "each damaged file said once";
}

} // namespace
} // namespace mironea::music
