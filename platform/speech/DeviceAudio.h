// Brings synthesized samples into the format of the open audio device, ready to be mixed.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace mironea::speech {

struct DeviceFormat {
    int Frequency = 0;
    SDL_AudioFormat Format = 0;
    int Channels = 0;
};

// The format of the audio device SDL_mixer has open; nothing when none is open.
std::optional<DeviceFormat> OpenDeviceFormat();

// 16-bit mono samples at sampleRate, converted to the device's rate, sample format and channels.
// Empty when the conversion is impossible.
std::vector<std::uint8_t> ConvertForDevice(
    const std::vector<std::int16_t>& samples, int sampleRate, const DeviceFormat& device);

} // namespace mironea::speech
