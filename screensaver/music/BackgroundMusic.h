// Background music: set up once after start, restarted or moved to the next track when it ends.
#pragma once

#include "platform/audio/MusicPlayback.h"
#include "screensaver/common/Random.h"
#include "screensaver/music/MusicHost.h"
#include "screensaver/music/MusicState.h"
#include "screensaver/music/TrackSearch.h"
#include "screensaver/settings/MusicSettingsReader.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mironea::music {

class BackgroundMusic {
public:
    // Milliseconds after the end of start-up at which the music is set up.
    static constexpr int SetUpDelay = 3000;
    // Ticks between two looks at whether a MIDI track still plays.
    static constexpr int MidiPollInterval = 40;

    BackgroundMusic(MusicHost& host, TitleDisplay& title, audio::MusicPlayback& player, common::Random& random);

    // True on the first tick at least SetUpDelay after startTime, until MusicSetUp has run.
    bool MusicSetUpDue(std::uint32_t startTime) const;
    // A folder is searched on a worker thread; the music starts at the first watch after the
    // search is over, and the scene never waits for it.
    void MusicSetUp(const settings::MusicSettings& stored);
    // Every tick: takes the tracks of a finished folder search, restarts the single file or starts
    // the next random track when one has ended.
    void MusicWatch();
    // On closing; stops a folder search that still runs, touches no player while the music is off.
    void StopMusic();

    bool SearchingForTracks() const { return search_ != nullptr; }

    bool MusicOn() const { return state_.MusicOn; }
    const MusicState& State() const { return state_; }

private:
    void ChooseMusic(const settings::MusicSettings& stored);
    void StartTrackSearch();
    void TakeFoundTracks();
    void StartMusic();
    void BuildTrackTable(std::vector<std::string> trackList);
    void PlayNextRandomTrack();
    void StartMp3();
    void StartMidi();
    void StartCurrentTrack();
    void OpenCurrentTrack();
    void WatchMp3();
    void WatchMidi();
    bool Mp3Ended();
    void RenderTitle();

    MusicHost& host_;
    TitleDisplay& title_;
    audio::MusicPlayback& player_;
    common::Random& random_;
    MusicState state_;
    bool trackOpened_ = false;
    std::set<std::string> failedTracks_; // tried once and said once in a run
    std::unique_ptr<TrackSearch> search_;
};

} // namespace mironea::music
