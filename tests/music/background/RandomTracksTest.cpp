// A folder's tracks: searched beside the scene, then played in a new random order each cycle.
#include "BackgroundMusicFixture.h"
#include "screensaver/musicfiles/MusicFiles.h"

#include <set>
#include <vector>

namespace mironea::music::test {
namespace {

TEST_F(BackgroundMusicTest, RandomPlayStartsEveryTrackOnceInEachCycle)
{
    // Five tracks: in the top folder, in nested subfolders, with an upper-case extension, and one
    // hidden file. All five are counted, so TrackCount is 5.
    std::vector<std::string> tracks = {folder.AddFile("a.mp3"), folder.AddFile("b.mid"), folder.AddFile("x/c.mp3"),
        folder.AddFile("x/y/d.MID"), folder.AddFile(".e.mp3")};
    // One MP3 gets a length of 2 seconds. The cycle checks below must hold even so.
    player.playSeconds[tracks[0]] = 2;
    PlayFolder();
    ASSERT_EQ(music.State().TrackCount, 5);

    constexpr int Cycles = 40;
    // The test ticks one at a time until 40 full cycles of 5 tracks, that is 200 opens, have
    // happened.
    while (player.Opened().size() < Cycles * tracks.size())
        RunTicks(1);

    std::vector<std::string> opened = player.Opened();
    std::set<std::vector<std::string>> orders;
    std::set<std::string> all(tracks.begin(), tracks.end());
    for (int cycle = 0; cycle < Cycles; ++cycle) {
        // Cycle i covers opens [5i, 5i+5). The set comparison requires each cycle to be a
        // permutation of all five tracks, with no repeats and none skipped.
        std::vector<std::string> order(opened.begin() + cycle * 5, opened.begin() + cycle * 5 + 5);
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), all) << "cycle " << cycle;
        orders.insert(order);
    }
    // With 5! = 120 possible orders, more than 10 distinct orders in 40 cycles shows that the
    // order is shuffled again each cycle.
    EXPECT_GT(orders.size(), 10u) << "the order is random, not fixed";
    EXPECT_EQ(host.titles.back(), musicfiles::MusicTitle(opened.back()));
    EXPECT_TRUE(music.State().RandomMusic);
}

TEST_F(BackgroundMusicTest, FolderWithOneTrackPlaysItOverAndOver)
{
    std::string only = folder.AddFile("sub/only.mp3");
    PlayFolder();
    ASSERT_FALSE(music.State().RandomMusic);
    // With 123 ticks and the only track restarting, the expected result is four opens of the same
    // path: the first start plus three restarts.
    RunTicks(41 * 3);
    EXPECT_EQ(player.Opened(), std::vector<std::string>(4, only));
}

// The scene goes on while the folder is searched: the set-up returns at once with the music off.
TEST_F(BackgroundMusicTest, FolderIsSearchedBesideTheSceneAndClosingStopsTheSearch)
{
    folder.AddFile("a.mp3");
    folder.AddFile("b.mid");
    host.now = SetUpTime;
    // Mode 2 with an empty file name and the test folder as the music folder.
    music.MusicSetUp(MusicSettings{true, 2, "", folder.Path()});
    EXPECT_TRUE(music.State().MusicSetUpDone);
    EXPECT_TRUE(music.SearchingForTracks());
    EXPECT_FALSE(music.MusicOn()) << "no title is drawn before there is a track";
    // Stopping during the search ends the search, so no track found later is played or titled.
    music.StopMusic();
    EXPECT_FALSE(music.SearchingForTracks());
    RunTicks(200);
    EXPECT_TRUE(player.calls.empty());
    EXPECT_TRUE(host.titles.empty());
}

} // namespace
} // namespace mironea::music::test
