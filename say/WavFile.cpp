// A WAV file's bytes: 16-bit mono PCM.
#include "say/WavFile.h"

namespace mironea::say {

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string WavBytes(const std::vector<std::int16_t>& samples, int samplingRate)
{
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    std::string wav = "RIFF";
    PutLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4); // size of the format chunk
    PutLittleEndian(wav, 1, 2); // PCM
    PutLittleEndian(wav, 1, 2); // mono
    PutLittleEndian(wav, static_cast<std::uint32_t>(samplingRate), 4);
    PutLittleEndian(wav, static_cast<std::uint32_t>(samplingRate) * BytesPerSample, 4);
    PutLittleEndian(wav, BytesPerSample, 2); // block align
    PutLittleEndian(wav, 16, 2); // bits per sample
    wav += "data";
    PutLittleEndian(wav, dataBytes, 4);
    for (std::int16_t sample : samples)
        PutLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    return wav;
}

} // namespace mironea::say
