// Brings synthesized samples into the format of the open audio device, ready to be mixed.
#include "platform/speech/DeviceAudio.h"

#include <SDL_mixer.h>

#include <memory>

namespace mironea::speech {

// Mix_QuerySpec returns 0 when SDL_mixer has no device open. That case becomes nullopt. Otherwise
// the three fields hold the rate, sample format and channel count the mixer reports.
std::optional<DeviceFormat> OpenDeviceFormat()
{
    DeviceFormat device;
    if (Mix_QuerySpec(&device.Frequency, &device.Format, &device.Channels) == 0)
        return std::nullopt;
    return device;
}

// One SDL_AudioStream converts everything in a single pass. It turns native-endian 16-bit mono at
// sampleRate into the device's format, channels and rate. The unique_ptr frees the stream on every
// return path.
std::vector<std::uint8_t> ConvertForDevice(
    const std::vector<std::int16_t>& samples, int sampleRate, const DeviceFormat& device)
{
    if (samples.empty())
        return {};
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(
            AUDIO_S16SYS, 1, sampleRate, device.Format, static_cast<Uint8>(device.Channels), device.Frequency),
        &SDL_FreeAudioStream);
    if (!stream)
        return {};
    // For example, 1000 samples are put in as 2000 bytes.
    const int byteCount = static_cast<int>(samples.size() * sizeof(std::int16_t));
    // Flushing after the single put makes the stream release its buffered tail too, so the whole
    // converted clip can be read at once. A failure in either call yields an empty result.
    if (SDL_AudioStreamPut(stream.get(), samples.data(), byteCount) != 0 || SDL_AudioStreamFlush(stream.get()) != 0)
        return {};
    // The buffer is sized by what the stream reports as available. The resize below trims it to
    // what the get call actually delivered, and a negative (failed) get leaves it empty.
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int got = SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
    converted.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return converted;
}

} // namespace mironea::speech
