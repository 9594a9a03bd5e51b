// The committed sound effects are plain 16-bit PCM that starts and ends quietly at a moderate level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Test names from file names: "leaf.bmp" gives "leaf".
std::string FileStem(const char* file)
{
    // Cuts at the first dot, so "MojiIdo.wav" gives "MojiIdo" as the test name.
    const std::string name = file;
    return name.substr(0, name.find('.'));
}

const std::string DataDir = MIRONEA_ASSET_DATA_DIR;

struct Wave {
    int format = 0, channels = 0, bitsPerSample = 0;
    std::uint32_t sampleRate = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size)
{
    // Builds the value from the highest byte down, so the bytes 44 AC 00 00 give 0xAC44 = 44100.
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + i];
    return value;
}

// Walks the RIFF chunks; nothing when the file is not a WAVE file with "fmt " and "data" chunks.
std::optional<Wave> ReadWave(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF"
        || std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return std::nullopt;
    // The RIFF size counts everything after its first 8 bytes, so a truncated file or bytes past
    // the end both fail here.
    if (LittleEndian(bytes, 4, 4) + 8 != bytes.size())
        return std::nullopt;
    Wave wave;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk whose stated size runs past the file is refused before any of its body is read.
        if (body + size > bytes.size())
            return std::nullopt;
        // Within the format chunk the tag sits at 0, channels at 2, rate at 4 and bits per sample
        // at 14, after the byte rate and block alignment.
        if (id == "fmt " && size >= 16) {
            wave.format = LittleEndian(bytes, body, 2);
            wave.channels = LittleEndian(bytes, body + 2, 2);
            wave.sampleRate = LittleEndian(bytes, body + 4, 4);
            wave.bitsPerSample = LittleEndian(bytes, body + 14, 2);
            haveFormat = true;
        } else if (id == "data") {
            // Two bytes per sample; an odd last byte of the chunk is left out.
            for (std::size_t i = body; i + 1 < body + size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, i, 2)));
            haveData = true;
        }
        // Chunks are padded to an even length, so a 7-byte chunk moves the walk on by 8 + 7 + 1 =
        // 16 bytes.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return wave;
}

struct SoundCase {
    const char* file;
    double minSeconds, maxSeconds;
};

void PrintTo(const SoundCase& c, std::ostream* out)
{
    *out << c.file;
}

class SoundEffect : public ::testing::TestWithParam<SoundCase> { };

TEST_P(SoundEffect, IsMono16BitPcmOfTheIntendedLength)
{
    const std::optional<Wave> wave = ReadWave(DataDir + "/" + GetParam().file);
    ASSERT_TRUE(wave) << "not a readable WAVE file";
    EXPECT_EQ(wave->format, 1) << "not PCM";
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bitsPerSample, 16);
    EXPECT_EQ(wave->sampleRate, 44100u);
    // Samples over the rate gives seconds only for mono, which this test also demands; 22050
    // samples is 0.5 s.
    const double seconds = static_cast<double>(wave->samples.size()) / 44100.0;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(SoundEffect, PeaksNearMinusSixDecibelsAndFadesAtBothEnds)
{
    const std::optional<Wave> wave = ReadWave(DataDir + "/" + GetParam().file);
    // More than 200 samples keeps the 20 checked at each end apart.
    ASSERT_TRUE(wave && wave->samples.size() > 200);
    int peak = 0;
    for (std::int16_t s : wave->samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A peak of 16384 gives 20 log10(0.5) ≈ -6.02 dB; the range below allows peaks of about 11627
    // to 23197.
    const double peakDecibels = 20 * std::log10(peak / 32768.0);
    EXPECT_GE(peakDecibels, -9.0);
    EXPECT_LE(peakDecibels, -3.0);
    // A jump from or to silence at either end is heard as a click.
    const int quiet = 32768 / 100;
    // quiet is 327 after integer division, about 1% of full scale.
    EXPECT_LT(std::abs(wave->samples.front()), quiet);
    EXPECT_LT(std::abs(wave->samples.back()), quiet);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_LT(std::abs(wave->samples[i]), peak / 4) << "loud at sample " << i;
        EXPECT_LT(std::abs(wave->samples[wave->samples.size() - 1 - i]), peak / 4) << "loud near the end";
    }
}

// Each effect's allowed length in seconds; its stem names the instance.
INSTANTIATE_TEST_SUITE_P(AllEffects, SoundEffect,
    ::testing::Values(
        SoundCase{"shutudai.wav", 0.4, 0.9}, SoundCase{"MojiIdo.wav", 0.08, 0.25}, SoundCase{"seikai.wav", 0.9, 1.6}),
    [](const auto& test) { return FileStem(test.param.file); });

} // namespace
