// The sound output, opened once for effects, speech and music; without one everything stays silent.
#pragma once

namespace mironea::audio {

// Create it before the EffectChannels, MusicPlayer and speech that use it, so it closes after them.
class AudioDevice {
public:
    static constexpr int MixingChannels = 8;
    // Speech plays on this channel, the sound effects on the ones below it.
    static constexpr int SpeechChannel = 2;

    // Not wanted: stays closed without a word, as an instance does while another one sounds.
    explicit AudioDevice(bool wanted = true);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return open_; }

private:
    bool OpenMixer();

    bool audioStarted_ = false;
    bool open_ = false;
};

} // namespace mironea::audio
