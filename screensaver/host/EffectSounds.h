// The game's two sound effects, each a WAV file of the program data folder on its own channel.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/EffectChannels.h"
#include "screensaver/play/PlayHost.h"

#include <string>

namespace mironea::host {

class EffectSounds final : public play::SoundEffects {
public:
    explicit EffectSounds(const audio::AudioDevice& device)
        : channels_(device)
    {
    }

    // "shutudai.wav" and "MojiIdo.wav"; on failure *error names the file and the reason.
    bool Load(const std::string& programDataFolder, std::string* error);
    void RestartSound(play::Sound sound) override;

private:
    audio::EffectChannels channels_;
};

} // namespace mironea::host
