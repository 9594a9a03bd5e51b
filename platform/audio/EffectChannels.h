// Short WAV sounds bound to mixing channels, each restarted from its beginning on demand.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <array>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace mironea::audio {

class EffectChannels {
public:
    explicit EffectChannels(const AudioDevice& device);
    ~EffectChannels();
    EffectChannels(const EffectChannels&) = delete;
    EffectChannels& operator=(const EffectChannels&) = delete;

    // Binds the WAV file to the channel. The file is checked even without a device;
    // on failure *error names the file and the reason.
    bool Load(int channel, const std::string& wavPath, std::string* error);
    // Plays the channel's sound once from its beginning, cutting off what it still plays.
    void Restart(int channel);

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };

    static bool ValidChannel(int channel);
    static bool CheckWavFile(const std::string& wavPath, std::string* error);

    const AudioDevice& device_;
    std::array<std::unique_ptr<Mix_Chunk, ChunkFree>, AudioDevice::MixingChannels> chunks_;
};

} // namespace mironea::audio
