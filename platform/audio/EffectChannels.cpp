// Short WAV sounds bound to mixing channels, each restarted from its beginning on demand.
#include "platform/audio/EffectChannels.h"

#include "platform/audio/SoundFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace mironea::audio {

namespace {

void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

} // namespace

void EffectChannels::ChunkFree::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

EffectChannels::EffectChannels(const AudioDevice& device)
    : device_(device)
{
}

// The channels are halted here because chunks_ is freed after this body runs. A chunk must not be
// freed while its channel still plays it.
EffectChannels::~EffectChannels()
{
    for (int channel = 0; channel < AudioDevice::MixingChannels; ++channel)
        if (chunks_[channel])
            Mix_HaltChannel(channel);
}

bool EffectChannels::Load(int channel, const std::string& wavPath, std::string* error)
{
    // Valid channels are 0 to 7.
    if (!ValidChannel(channel)) {
        SetError(error, wavPath + ": sound channel " + std::to_string(channel) + " does not exist");
        return false;
    }
    // With no device, the WAV is still parsed so that a damaged file is reported.
    if (!device_.IsOpen())
        return CheckWavFile(wavPath, error);
    SDL_RWops* file = OpenSoundFile(wavPath, error);
    if (!file)
        return false;
    // The 1 makes the loader free the file on success or failure, as OpenSoundFile expects.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) {
        SetError(error, wavPath + ": " + Mix_GetError());
        return false;
    }
    // The old sound is halted before reset frees its chunk.
    if (chunks_[channel])
        Mix_HaltChannel(channel);
    chunks_[channel].reset(chunk);
    return true;
}

void EffectChannels::Restart(int channel)
{
    if (!ValidChannel(channel) || !chunks_[channel])
        return;
    // Halting first makes the play start from the beginning, even while the old sound still plays.
    Mix_HaltChannel(channel);
    Mix_PlayChannel(channel, chunks_[channel].get(), 0);
}

bool EffectChannels::ValidChannel(int channel)
{
    return channel >= 0 && channel < AudioDevice::MixingChannels;
}

bool EffectChannels::CheckWavFile(const std::string& wavPath, std::string* error)
{
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* file = OpenSoundFile(wavPath, error);
    if (!file)
        return false;
    if (!SDL_LoadWAV_RW(file, 1, &spec, &samples, &length)) {
        SetError(error, wavPath + ": " + SDL_GetError());
        return false;
    }
    // The samples were decoded only to check the file, so they are dropped.
    SDL_FreeWAV(samples);
    return true;
}

} // namespace mironea::audio
