// Closing the screensaver stops the music, and touches no player while there is none.
#include "BackgroundMusicFixture.h"

#include <vector>

namespace mironea::music::test {
namespace {

TEST_F(BackgroundMusicTest, StopMusicTouchesNothingWhileTheMusicIsOff)
{
    folder.AddFile("song.mp3");
    music.StopMusic(); // closed within the first 3 seconds
    SetUpAt(SetUpTime, 0, folder.Path("song.mp3"), "");
    music.StopMusic();
    EXPECT_TRUE(player.calls.empty());
}

TEST_F(BackgroundMusicTest, StopMusicStopsAndClosesAndNothingRestartsAfterwards)
{
    PlayOneFile(folder.AddFile("song.mid"));
    player.calls.clear();
    music.StopMusic();
    EXPECT_EQ(player.calls, (std::vector<std::string>{"Stop", "Close"}));
    EXPECT_FALSE(music.MusicOn());
    RunTicks(200);
    EXPECT_EQ(player.calls.size(), 2u);
}

} // namespace
} // namespace mironea::music::test
