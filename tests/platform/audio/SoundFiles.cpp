// Small sound files written by the tests themselves: a sine WAV, a one-note MIDI, raw bytes.
#include "SoundFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace mironea::audio::test {

namespace {

// Appends the low `bytes` bytes of value, least significant first; for example 0x1234 with 2 bytes
// gives 0x34 then 0x12. Only 1 to 4 bytes make sense for a 32-bit value.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Appends the same bytes as PutLittleEndian but most significant first, the order the MIDI header
// fields use; 96 with 2 bytes gives 0x00 then 0x60.
void PutBigEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void WriteSineWav(const std::filesystem::path& path, double seconds, double frequency)
{
    constexpr std::uint32_t rate = 44100;
    // The frame count is truncated: 0.5 seconds gives 22050 frames, which is 44100 bytes of sample
    // data.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        double value = 0.5 * std::sin(2 * std::numbers::pi * frequency * i / rate);
        // The double goes through int16_t first so that negative samples keep their
        // two's-complement bit pattern in the 16 bits written; at half scale they stay within
        // ±16383.
        PutLittleEndian(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767)), 2);
    }
    std::string wav = "RIFF";
    // The RIFF size counts everything after these first 8 bytes, so it is the 36 header bytes that
    // follow plus the samples, giving a 44-byte header in all.
    PutLittleEndian(wav, 36 + static_cast<std::uint32_t>(data.size()), 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2); // PCM
    PutLittleEndian(wav, 1, 2); // mono
    PutLittleEndian(wav, rate, 4);
    // These are the bytes per second and the bytes per frame, for one channel of two bytes.
    PutLittleEndian(wav, rate * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    wav += "data";
    PutLittleEndian(wav, static_cast<std::uint32_t>(data.size()), 4);
    WriteBytes(path, wav + data);
}

void WriteMidiNote(const std::filesystem::path& path)
{
    // 96 ticks per quarter note at the default 120 beats per minute: 192 ticks are one second.
    const std::string events{"\x00\xC0\x00" // piano
                             "\x00\x90\x3C\x64" // middle C on
                             "\x81\x40\x80\x3C\x40" // off after 192 ticks
                             "\x00\xFF\x2F\x00", // end of track
        16};
    // The events string is built with an explicit length of 16 because it contains zero bytes,
    // where a plain C-string constructor would stop.
    std::string midi = "MThd";
    PutBigEndian(midi, 6, 4);
    PutBigEndian(midi, 0, 2); // one track
    PutBigEndian(midi, 1, 2);
    PutBigEndian(midi, 96, 2);
    midi += "MTrk";
    PutBigEndian(midi, static_cast<std::uint32_t>(events.size()), 4);
    WriteBytes(path, midi + events);
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Checking after the write catches both a file that could not be opened and a write that
    // failed, because either leaves the stream failed.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "mironea-audio-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside the buffer itself and creates the folder, so
    // path_ takes the name it chose; a null result means no folder was created.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps remove_all from throwing out of the destructor; a folder that
    // cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace mironea::audio::test
