// Plays one MP3 or MIDI file at a time in the background.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicPlayback.h"

#include <string>

typedef struct _Mix_Music Mix_Music;

namespace mironea::audio {

// Without an open device every call is a silent no-op and Open succeeds.
class MusicPlayer final : public MusicPlayback {
public:
    explicit MusicPlayer(const AudioDevice& device);
    ~MusicPlayer() override;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    bool Open(const std::string& path, std::string* error) override;
    int PlaySeconds() const override { return playSeconds_; }
    void Play() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override;

private:
    static int WholeSeconds(double seconds);

    const AudioDevice& device_;
    Mix_Music* music_ = nullptr;
    int playSeconds_ = 0;
};

} // namespace mironea::audio
