// RIFF/WAVE output: a plain 44-byte header and little-endian 16-bit samples.
#include "assets/tools/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace mironea::assets {

namespace {

// Writes the lowest byte first and stops after `bytes`. For example, 0x12345678 with 4 bytes gives
// 78 56 34 12, and with 2 bytes it gives only 78 56.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void WriteWav16Mono(const std::vector<float>& samples, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error(path + ": cannot be written");
    // Two bytes per sample, since the format is 16-bit mono.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size excludes the 8 bytes of "RIFF" and this field itself. The remaining 36 header
    // bytes plus the data make the 44-byte header total.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4); // fmt chunk size
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, 1, 2); // mono
    PutLittleEndian(out, SampleRate, 4);
    // 44100 samples × 2 bytes = 88200 bytes per second.
    PutLittleEndian(out, SampleRate * 2, 4); // bytes per second
    PutLittleEndian(out, 2, 2); // block align
    PutLittleEndian(out, 16, 2); // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (float s : samples) {
        // Clamping keeps the value within ±32767. For example, 0.5 becomes 16383.5, which lround
        // takes to 16384.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        // A negative value such as -32767 becomes 0xFFFF8001 through int16 and then uint32. Its
        // low two bytes are written as 01 80.
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    // Stream errors set failbit rather than throwing, so one check after all writes catches any of
    // them.
    if (!out)
        throw std::runtime_error(path + ": write failed");
}

} // namespace mironea::assets
