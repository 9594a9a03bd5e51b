// Files that cannot be played: tried once in a run, said once, and never in the way of the others.
#include "BackgroundMusicFixture.h"

#include <vector>

namespace mironea::music::test {
namespace {

// The decoder writes its own lines on every attempt: an only track that is damaged would fill the
// log for as long as the screensaver runs.
class DamagedOnlyTrack : public BackgroundMusicTest, public testing::WithParamInterface<const char*> { };

TEST_P(DamagedOnlyTrack, IsTriedOnceInARunAndReportedOnce)
{
    std::string song = folder.AddFile(GetParam());
    player.damaged.insert(song);
    PlayOneFile(song);
    RunTicks(41 * 9);
    EXPECT_EQ(player.Opened().size(), 1u);
    EXPECT_EQ(host.errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Mp3AndMidi, DamagedOnlyTrack, testing::Values("broken.mp3", "broken.mid"));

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
    EXPECT_GT(player.Count("Open " + good), 5);
    EXPECT_LE(player.Opened().size(), 61u);
    EXPECT_TRUE(music.MusicOn());
    EXPECT_EQ(host.errors.size(), 3u) << "each damaged file said once";
}

} // namespace
} // namespace mironea::music::test
