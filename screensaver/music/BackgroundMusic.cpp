// Background music: set up once after start, restarted or moved to the next track when it ends.
#include "screensaver/music/BackgroundMusic.h"

#include "screensaver/common/ClockTimes.h"
#include "screensaver/musicfiles/MusicFiles.h"

#include <algorithm>
#include <filesystem>

namespace mironea::music {

namespace fs = std::filesystem;

BackgroundMusic::BackgroundMusic(
    MusicHost& host, TitleDisplay& title, audio::MusicPlayback& player, common::Random& random)
    : host_(host)
    , title_(title)
    , player_(player)
    , random_(random)
{
}

bool BackgroundMusic::MusicSetUpDue(std::uint32_t startTime) const
{
    if (state_.MusicSetUpDone || startTime == 0)
        return false;
    return common::IntervalPassed(host_.Now(), startTime, SetUpDelay);
}

void BackgroundMusic::MusicSetUp(const settings::MusicSettings& stored)
{
    host_.ProcessMessages();
    if (stored.SettingsFileExists)
        ChooseMusic(stored);
    if (state_.RandomMusic)
        StartTrackSearch();
    else if (state_.MusicOn)
        StartMusic();
    state_.MusicSetUpDone = true;
}

void BackgroundMusic::StartMusic()
{
    host_.ProcessMessages();
    // A single file of another type is started by the watch of this same tick.
    if (musicfiles::IsMidiFile(state_.MusicFileName))
        StartMidi();
    else if (musicfiles::LowerExtension(state_.MusicFileName) == ".mp3")
        StartMp3();
    RenderTitle();
}

void BackgroundMusic::ChooseMusic(const settings::MusicSettings& stored)
{
    std::error_code ignored;
    switch (static_cast<MusicMode>(stored.Mode)) {
    case MusicMode::None:
        state_.MusicOn = false;
        break;
    case MusicMode::OneFile:
        state_.MusicFileName = stored.MusicName;
        state_.MusicOn = fs::is_regular_file(state_.MusicFileName, ignored);
        state_.RandomMusic = false;
        break;
    case MusicMode::RandomFolder:
        state_.MusicFolder = stored.MusicFolda;
        state_.MusicOn = fs::is_directory(state_.MusicFolder, ignored);
        state_.RandomMusic = state_.MusicOn;
        break;
    }
}

// The music stays off (and its title undrawn) until the tracks are in.
void BackgroundMusic::StartTrackSearch()
{
    host_.ProcessMessages();
    state_.MusicOn = false;
    search_ = std::make_unique<TrackSearch>(
        [folder = state_.MusicFolder](std::stop_token stop) { return musicfiles::CollectMusicFiles(folder, stop); });
}

void BackgroundMusic::TakeFoundTracks()
{
    std::optional<std::vector<std::string>> trackList = search_->TakeTracks();
    if (!trackList)
        return;
    search_.reset();
    if (trackList->empty()) {
        state_.RandomMusic = false;
        return;
    }
    BuildTrackTable(std::move(*trackList));
    int i = random_.Next(state_.TrackCount);
    state_.MusicFileName = state_.Tracks[i];
    state_.TrackPlayed[i] = true;
    state_.PlayedCount = 1;
    state_.MusicOn = true;
    StartMusic();
}

void BackgroundMusic::BuildTrackTable(std::vector<std::string> trackList)
{
    state_.TrackCount = static_cast<std::int32_t>(trackList.size());
    state_.Tracks = std::move(trackList);
    state_.TrackPlayed.assign(state_.Tracks.size(), false);
    state_.RandomMusic = state_.TrackCount != 1;
    if (!state_.RandomMusic)
        state_.MusicFileName = state_.Tracks[0];
}

void BackgroundMusic::PlayNextRandomTrack()
{
    if (state_.PlayedCount == state_.TrackCount) {
        std::fill(state_.TrackPlayed.begin(), state_.TrackPlayed.end(), false);
        state_.PlayedCount = 0;
    }
    int i = random_.Next(state_.TrackCount);
    while (state_.TrackPlayed[i])
        i = random_.Next(state_.TrackCount);
    state_.MusicFileName = state_.Tracks[i];
    state_.TrackPlayed[i] = true;
    ++state_.PlayedCount;
    StartCurrentTrack();
    RenderTitle();
}

void BackgroundMusic::MusicWatch()
{
    if (search_) {
        TakeFoundTracks();
        return;
    }
    if (!state_.MusicOn)
        return;
    if (musicfiles::IsMidiFile(state_.MusicFileName))
        WatchMidi();
    else
        WatchMp3();
}

void BackgroundMusic::WatchMp3()
{
    if (!Mp3Ended())
        return;
    if (state_.RandomMusic) {
        player_.Close();
        PlayNextRandomTrack();
    } else {
        StartMp3();
    }
}

// The MP3 end is found by the clock alone: one second after its whole-second playing time. The time
// since the start is a signed 32-bit difference, right across the clock's wrap.
bool BackgroundMusic::Mp3Ended()
{
    auto elapsed = static_cast<std::int32_t>(host_.Now() - state_.Mp3StartTime);
    return std::int64_t{elapsed} > std::int64_t{state_.Mp3PlaySeconds} * 1000 + 1000;
}

void BackgroundMusic::WatchMidi()
{
    if (++state_.MidiPollTicks < MidiPollInterval)
        return;
    state_.MidiPollTicks = 0;
    if (player_.IsPlaying())
        return;
    if (state_.RandomMusic) {
        player_.Stop();
        player_.Close();
        PlayNextRandomTrack();
    } else if (trackOpened_) {
        player_.Stop();
        player_.Play();
    }
}

void BackgroundMusic::StopMusic()
{
    search_.reset();
    if (!state_.MusicOn)
        return;
    player_.Stop();
    player_.Close();
    // Nothing may start the music again once the window closes.
    state_.MusicOn = false;
}

void BackgroundMusic::StartCurrentTrack()
{
    if (musicfiles::IsMidiFile(state_.MusicFileName))
        StartMidi();
    else
        StartMp3();
}

void BackgroundMusic::StartMp3()
{
    OpenCurrentTrack();
    state_.Mp3PlaySeconds = player_.PlaySeconds();
    player_.Play();
    state_.Mp3StartTime = host_.Now();
}

void BackgroundMusic::StartMidi()
{
    OpenCurrentTrack();
    player_.Play();
    state_.MidiPollTicks = 0;
}

// A file that cannot be opened plays nothing and is not tried again in this run (the decoder writes
// lines of its own on every attempt); the watch moves on to the next track.
void BackgroundMusic::OpenCurrentTrack()
{
    player_.Close();
    trackOpened_ = false;
    if (failedTracks_.contains(state_.MusicFileName))
        return;
    std::string error;
    trackOpened_ = player_.Open(state_.MusicFileName, &error);
    if (trackOpened_)
        return;
    failedTracks_.insert(state_.MusicFileName);
    host_.ReportMusicError(error.empty() ? state_.MusicFileName + ": cannot be played" : error);
}

void BackgroundMusic::RenderTitle()
{
    title_.RenderTitle(musicfiles::MusicTitle(state_.MusicFileName));
}

} // namespace mironea::music
