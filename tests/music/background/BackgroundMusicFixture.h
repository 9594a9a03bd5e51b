// The background music over a recording player and a hand-set clock, run tick by tick as the host runs it.
#pragma once

#include "MusicFakes.h"
#include "screensaver/music/BackgroundMusic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace mironea::music::test {

using settings::MusicSettings;

constexpr std::uint32_t SetUpTime = 3000;
constexpr std::uint32_t TickMs = 25;

class BackgroundMusicTest : public testing::Test {
protected:
    MusicFolder folder;
    FakeHost host;
    FakePlayer player;
    common::Random random{20240607};
    BackgroundMusic music{host, host, player, random};

    // The set-up and the watch of the same tick, as the host runs them; a folder's tracks come
    // with the first watch after its search has ended.
    void SetUpAt(std::uint32_t now, int mode, const std::string& name, const std::string& folda)
    {
        host.now = now;
        music.MusicSetUp(MusicSettings{true, mode, name, folda});
        WatchUntilTracksFound();
        music.MusicWatch();
    }
    void WatchUntilTracksFound()
    {
        while (music.SearchingForTracks()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            music.MusicWatch();
        }
    }
    void PlayOneFile(const std::string& path, std::uint32_t now = SetUpTime) { SetUpAt(now, 1, path, ""); }
    void PlayFolder() { SetUpAt(SetUpTime, 2, "", folder.Path()); }

    void WatchAt(std::uint32_t now)
    {
        host.now = now;
        music.MusicWatch();
    }
    void RunTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            WatchAt(host.now + TickMs);
    }
};

} // namespace mironea::music::test
