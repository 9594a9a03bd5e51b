// The game's two sound effects, each a WAV file of the program data folder on its own channel.
#include "screensaver/host/EffectSounds.h"

namespace mironea::host {

namespace {

struct Effect {
    play::Sound Sound;
    int Channel;
    const char* FileName;
};

constexpr Effect Effects[] = {
    {play::Sound::BoardStart, 0, "shutudai.wav"},
    {play::Sound::Pickup, 1, "MojiIdo.wav"},
};

static_assert(
    Effects[0].Channel < audio::AudioDevice::SpeechChannel && Effects[1].Channel < audio::AudioDevice::SpeechChannel,
    "the effects play on the channels below speech's");

} // namespace

bool EffectSounds::Load(const std::string& programDataFolder, std::string* error)
{
    for (const Effect& effect : Effects) {
        if (!channels_.Load(effect.Channel, programDataFolder + effect.FileName, error))
            return false;
    }
    return true;
}

void EffectSounds::RestartSound(play::Sound sound)
{
    for (const Effect& effect : Effects) {
        if (effect.Sound == sound)
            channels_.Restart(effect.Channel);
    }
}

} // namespace mironea::host
