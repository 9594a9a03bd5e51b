// Plays a clip on the default audio device and waits until it has been heard.
#include "say/Playback.h"

#include <SDL.h>

namespace mironea::say {

bool PlayToEnd(const std::vector<std::int16_t>& samples, int samplingRate, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = samplingRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // A tenth of a second of silence after the clip, so that the device's last buffer is heard.
    std::vector<std::int16_t> clip = samples;
    clip.resize(clip.size() + static_cast<std::size_t>(samplingRate / 10), 0);
    SDL_QueueAudio(device, clip.data(), static_cast<Uint32>(clip.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(device, 0);
    while (SDL_GetQueuedAudioSize(device) > 0)
        SDL_Delay(10);
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return true;
}

} // namespace mironea::say
