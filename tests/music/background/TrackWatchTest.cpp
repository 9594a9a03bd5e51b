// Watching one track: when an MP3 is over by the clock, how often a MIDI track is asked.
#include "BackgroundMusicFixture.h"
#include "screensaver/musicfiles/MusicFiles.h"

#include <climits>
#include <vector>

namespace mironea::music::test {
namespace {

TEST_F(BackgroundMusicTest, ExtensionCaseDoesNotChangeTheWayAFileIsWatched)
{
    // MIDI is polled on every 40th tick; MP3 is timed by the clock and never asked.
    for (const char* name : {"SONG.MID", "Song.Mp3"}) {
        // Each name gets its own player, host and random source, so the query and open counts of
        // one name do not mix with the other or with the fixture.
        FakePlayer fresh;
        FakeHost freshHost;
        common::Random freshRandom{1};
        BackgroundMusic own(freshHost, freshHost, fresh, freshRandom);
        // The player reports playing, so the MIDI poll finds nothing to rewind and only its query
        // is counted.
        fresh.playing = true;
        freshHost.now = SetUpTime;
        own.MusicSetUp(MusicSettings{true, 1, folder.AddFile(name), ""});
        // The test runs exactly 40 ticks of TickMs each. A MIDI file is asked once, on the 40th
        // tick. An MP3 is never asked, whatever the case of its extension.
        for (int i = 0; i < 40; ++i) {
            freshHost.now += TickMs;
            own.MusicWatch();
        }
        EXPECT_EQ(fresh.Opened().size(), 1u) << name;
        EXPECT_EQ(fresh.playingQueries, musicfiles::IsMidiFile(name) ? 1 : 0) << name;
    }
}

TEST_F(BackgroundMusicTest, OneFileOfAnotherTypeIsHandedToTheMp3PathByTheSameTick)
{
    // A .wav file is neither MIDI nor MP3. Set-up draws its title but leaves the player untouched.
    std::string wav = folder.AddFile("chime.wav");
    host.now = SetUpTime;
    music.MusicSetUp(MusicSettings{true, 1, wav, ""});
    EXPECT_TRUE(player.calls.empty()) << "the set-up itself starts only .mid and .mp3";
    EXPECT_EQ(host.titles, std::vector<std::string>{"chime.wav"});

    // The first watch, with the clock unchanged, opens and plays the file and records SetUpTime as
    // the MP3 start.
    music.MusicWatch();
    EXPECT_EQ(player.Opened(), std::vector<std::string>{wav});
    EXPECT_EQ(player.calls.back(), "Play");
    EXPECT_EQ(music.State().Mp3StartTime, SetUpTime);
}

// One MP3 timing case: the length the player reports in whole seconds, and the clock value at
// which the track starts.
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

    // The track ends at start + seconds*1000 + 1000 in wrapping 32-bit time. For example,
    // EndAcrossTheClockWrap gives 4294966000 + 3000 mod 2^32 = 1704. EndJustBeforeTheClockWrap
    // lands on 4294967295, so last + 1 wraps to 0. Unknown (0 s) ends 1000 ms after the start.
    std::uint32_t last = c.startTime + static_cast<std::uint32_t>(c.playSeconds) * 1000 + 1000;
    WatchAt(last);
    EXPECT_EQ(player.Opened().size(), 1u) << "still playing at exactly +1000 ms";
    // One millisecond past the end, the same file is reopened, and the new start time is the clock
    // at that watch.
    WatchAt(last + 1);
    EXPECT_EQ(player.Opened().size(), 2u) << "started again 1 ms later";
    EXPECT_EQ(player.Opened().back(), song);
    EXPECT_EQ(music.State().Mp3StartTime, last + 1);
}

INSTANTIATE_TEST_SUITE_P(Times, Mp3EndTest,
    testing::Values(EndCase{"Unknown", 0, SetUpTime}, EndCase{"ThreeSeconds", 3, SetUpTime},
        EndCase{"FourMinutes", 240, 123456}, EndCase{"StartNearTheClockWrap", 2, 4294960000u},
        EndCase{"EndJustBeforeTheClockWrap", 2, 4294964295u}, EndCase{"EndAcrossTheClockWrap", 2, 4294966000u},
        EndCase{"EndRightAfterTheClockWrap", 2, 4294964296u}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(BackgroundMusicTest, TrackLongerThanTheClockCanMeasureDoesNotEndEarly)
{
    std::string song = folder.AddFile("endless.mp3");
    // INT_MAX seconds times 1000 does not fit in 32-bit milliseconds. Even so, the track must not
    // be seen as over at +1000000 ms or at +INT32_MAX ms.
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
    // This drops the Open and Play from set-up, so each round sees only the poll's own calls.
    player.calls.clear();
    for (int round = 0; round < 3; ++round) {
        // The player reports not playing, so each 40th tick finds the track stopped. It is rewound
        // with Stop then Play on the already open file, with no new Open.
        RunTicks(39);
        EXPECT_EQ(player.playingQueries, round) << "not asked before the 40th tick";
        EXPECT_TRUE(player.calls.empty());
        RunTicks(1);
        EXPECT_EQ(player.playingQueries, round + 1);
        EXPECT_EQ(player.calls, (std::vector<std::string>{"Stop", "Play"})) << "rewound, not reopened";
        player.calls.clear();
    }
    // Once the player reports playing, 400 ticks (10 polls) issue no player calls.
    player.playing = true;
    RunTicks(400);
    EXPECT_TRUE(player.calls.empty()) << "a playing track is left alone";
}

} // namespace
} // namespace mironea::music::test
