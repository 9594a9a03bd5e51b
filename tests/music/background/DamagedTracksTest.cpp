// Files that cannot be played: retried, said once, and never in the way of the others.
#include "BackgroundMusicFixture.h"

#include <vector>

namespace mironea::music::test {
namespace {

TEST_F(BackgroundMusicTest, DamagedSingleFileIsRetriedAfterASecondAndReportedOnce)
{
    std::string song = folder.AddFile("broken.mp3");
    player.damaged.insert(song);
    PlayOneFile(song);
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
    EXPECT_GT(player.Count("Open " + good), 5);
    EXPECT_LE(player.Opened().size(), 61u);
    EXPECT_TRUE(music.MusicOn());
    EXPECT_EQ(host.errors.size(), 3u) << "each damaged file said once";
}

} // namespace
} // namespace mironea::music::test
