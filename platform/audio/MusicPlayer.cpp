// Plays one MP3 or MIDI file at a time in the background.
#include "platform/audio/MusicPlayer.h"

#include <SDL_mixer.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace mironea::audio {

namespace {

// The mixer's own message names the last decoder it tried, which misleads more than it helps.
bool Readable(const std::string& path)
{
    return std::ifstream(path, std::ios::binary).good();
}

} // namespace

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
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        if (error)
            *error = path + (Readable(path) ? ": not a playable MP3 or MIDI file" : ": cannot be read");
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
