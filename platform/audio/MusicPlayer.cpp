// Plays one MP3 or MIDI file at a time in the background.
#include "platform/audio/MusicPlayer.h"

#include "platform/audio/SoundFile.h"

#include <SDL_mixer.h>

#include <cmath>
#include <limits>

namespace mironea::audio {

MusicPlayer::MusicPlayer(const AudioDevice& device)
    : device_(device)
{
}

MusicPlayer::~MusicPlayer()
{
    Close();
}

bool MusicPlayer::Open(const std::string& path, std::string* error)
{
    Close();
    if (!device_.IsOpen())
        return true;
    SDL_RWops* file = OpenSoundFile(path, error);
    if (!file)
        return false;
    // The mixer's own message names the last decoder it tried, which misleads more than it helps.
    music_ = Mix_LoadMUS_RW(file, 1);
    if (!music_) {
        if (error)
            *error = path + ": not a playable MP3 or MIDI file";
        return false;
    }
    playSeconds_ = WholeSeconds(Mix_MusicDuration(music_));
    return true;
}

void MusicPlayer::Play()
{
    if (music_)
        Mix_PlayMusic(music_, 0);
}

void MusicPlayer::Stop()
{
    if (music_)
        Mix_HaltMusic();
}

void MusicPlayer::Close()
{
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    playSeconds_ = 0;
}

bool MusicPlayer::IsPlaying() const
{
    return music_ && Mix_PlayingMusic() != 0;
}

// The mixer answers -1 when it cannot tell; anything not a positive number counts as unknown.
int MusicPlayer::WholeSeconds(double seconds)
{
    if (!(seconds > 0))
        return 0;
    if (seconds >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::floor(seconds));
}

} // namespace mironea::audio
