// The state of the background music: what plays, the random track table, the end watch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mironea::music {

// The stored "Mode" of the music: none, one file over and over, or the tracks of a folder in random
// order. Another stored value leaves the music off.
enum class MusicMode : int { None = 0, OneFile = 1, RandomFolder = 2 };

struct MusicState {
    bool MusicSetUpDone = false;
    bool MusicOn = false;
    bool RandomMusic = false;
    std::string MusicFileName;
    std::string MusicFolder;

    std::vector<std::string> Tracks;
    std::vector<bool> TrackPlayed;
    std::int32_t TrackCount = 0;
    std::int32_t PlayedCount = 0;

    std::int32_t Mp3PlaySeconds = 0;
    std::uint32_t Mp3StartTime = 0;
    std::int32_t MidiPollTicks = 0;
};

} // namespace mironea::music
