// The sound output, opened once for effects, speech and music; without one everything stays silent.
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>

namespace mironea::audio {

namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
constexpr int ChunkSize = 2048;
// Channels addressed by number (effects and speech) are never handed out for "any free channel".
constexpr int ReservedChannels = AudioDevice::SpeechChannel + 1;
constexpr const char* TimidityConfig = "/etc/timidity/freepats.cfg";
// SDL_mixer hands MIDI to FluidSynth whenever a soundfont is found. FluidSynth accepts any bytes
// as a song, so a damaged file would go unnoticed; naming no real soundfont leaves MIDI to Timidity.
constexpr const char* NoSoundFont = "/nonexistent/none.sf2";

void ReportSilence(const char* reason)
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    std::fprintf(stderr, "Mironea: no audio device (%s); running without sound.\n", reason);
}

} // namespace

AudioDevice::AudioDevice(bool wanted)
{
    if (!wanted)
        return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ReportSilence(SDL_GetError());
        return;
    }
    audioStarted_ = true;
    open_ = OpenMixer();
    if (!open_) {
        ReportSilence(Mix_GetError());
        Mix_Quit();
    }
}

AudioDevice::~AudioDevice()
{
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audioStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::OpenMixer()
{
    // The MIDI synthesizer reads its configuration when it starts, so name it first.
    std::error_code ignored;
    if (std::filesystem::exists(TimidityConfig, ignored)) {
        Mix_SetTimidityCfg(TimidityConfig);
        Mix_SetSoundFonts(NoSoundFont);
    }
    // A decoder that fails to load shows up later as an error of the file that needs it.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    if (Mix_OpenAudioDevice(
            Frequency, MIX_DEFAULT_FORMAT, OutputChannels, ChunkSize, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE)
        != 0)
        return false;
    Mix_AllocateChannels(MixingChannels);
    Mix_ReserveChannels(ReservedChannels);
    return true;
}

} // namespace mironea::audio
