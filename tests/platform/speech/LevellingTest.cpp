// Levelling: one loudness for every clip, no clipping, and short silent ends.
#include "platform/speech/Levelling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace mironea::speech {
namespace {

// Sample rate in Hz, used both for building tones and for levelling them.
constexpr int Rate = 48000;
// Samples per frame: 240 at 48000 Hz is 5 ms, so a 1 s tone spans 200 frames.
constexpr int FramePeriod = 240;

// A clip of silence, a voiced tone of the given amplitude and length, and silence again.
SynthesisResult Tone(double amplitude, double leadSeconds, double toneSeconds, double tailSeconds)
{
    SynthesisResult result;
    result.FramePeriod = FramePeriod;
    // Seconds are truncated to whole samples; for example, 0.05 s gives 2400 samples.
    const auto lead = static_cast<std::size_t>(leadSeconds * Rate);
    const auto tone = static_cast<std::size_t>(toneSeconds * Rate);
    const auto tail = static_cast<std::size_t>(tailSeconds * Rate);
    result.Samples.assign(lead + tone + tail, 0);
    for (std::size_t i = 0; i < tone; ++i)
        result.Samples[lead + i] = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2 * std::numbers::pi * 200 * static_cast<double>(i) / Rate)));
    // Labelled as the synthesizer labels it: silence, one phoneme, silence.
    result.Phonemes = {"sil", "a", "sil"};
    // Frame counts per phoneme also truncate; for example, a 0.05 s lead gives 2400 / 240 = 10
    // frames.
    result.PhonemeFrames = {static_cast<int>(lead / FramePeriod), static_cast<int>(tone / FramePeriod),
        static_cast<int>(tail / FramePeriod)};
    // There is one LogF0 entry per frame started, a partial last frame included. Only frames lying
    // wholly inside the tone are voiced at log 200, and the rest are NaN, so the voiced span never
    // reaches into silence.
    for (std::size_t frame = 0; frame * FramePeriod < result.Samples.size(); ++frame) {
        const std::size_t at = frame * FramePeriod;
        const bool voiced = at >= lead && at + FramePeriod <= lead + tone;
        result.LogF0.push_back(voiced ? std::log(200.0) : std::numeric_limits<double>::quiet_NaN());
    }
    return result;
}

// This is the RMS level in dB relative to 32767 over [begin, end). For example, a sine of
// amplitude 32767 has a mean square of A²/2, which gives about -3.01 dB.
double RmsDb(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return 10 * std::log10(sum / static_cast<double>(end - begin)) - 20 * std::log10(32767.0);
}

TEST(Levelling, BringsQuietAndLoudClipsToOneLoudness)
{
    for (double amplitude : {300.0, 3000.0, 12000.0}) {
        SCOPED_TRACE(amplitude);
        const std::vector<std::int16_t> clip = LevelledClip(Tone(amplitude, 0.5, 1.0, 0.5), Rate);
        const std::size_t kept = static_cast<std::size_t>(KeptSilenceSeconds * Rate);
        ASSERT_GT(clip.size(), 2 * kept);
        // The measurement skips the kept silence at each end plus another 0.1 s (4800 samples), so
        // only steady tone is averaged.
        EXPECT_NEAR(RmsDb(clip, kept + Rate / 10, clip.size() - kept - Rate / 10), SpeechLoudnessDb, 0.1);
    }
}

TEST(Levelling, TrimsTheSilentEndsToATenthOfASecond)
{
    for (double silence : {0.0, 0.05, 0.6}) {
        SCOPED_TRACE(silence);
        const std::vector<std::int16_t> clip = LevelledClip(Tone(3000, silence, 1.0, silence), Rate);
        // The expected length is the tone plus, at each end, the shorter of the silence present
        // and KeptSilenceSeconds. Silence of 0 gives exactly 1 s, and 0.6 s is cut down.
        const double kept = std::min(silence, KeptSilenceSeconds);
        // A tolerance of 0.002 s is 96 samples.
        EXPECT_NEAR(static_cast<double>(clip.size()) / Rate, 1.0 + 2 * kept, 0.002);
    }
}

// A tone whose peaks are far above its loudness: made quieter rather than clipped.
TEST(Levelling, NeverClips)
{
    SynthesisResult result = Tone(1000, 0.2, 1.0, 0.2);
    // Sample 24000 lies inside the tone, which runs from 9600 to 57600, so these two full-scale
    // peaks sit in voiced audio.
    result.Samples[Rate / 2] = 32767;
    result.Samples[Rate / 2 + 1] = -32768;
    const std::vector<std::int16_t> clip = LevelledClip(result, Rate);
    const auto [low, high] = std::minmax_element(clip.begin(), clip.end());
    // Peaks must stay within one of LoudestLevelledSample, and the highest must come within two of
    // it. The clip is brought to that ceiling, not left far below it.
    EXPECT_LE(*high, LoudestLevelledSample + 1);
    EXPECT_GE(*low, -LoudestLevelledSample - 1);
    EXPECT_GT(*high, LoudestLevelledSample - 2);
}

TEST(Levelling, SilenceAndNothingStayEmpty)
{
    // An empty result and a tone of amplitude 0, whose samples lround makes all zero, must both
    // give an empty clip.
    EXPECT_TRUE(LevelledClip(SynthesisResult{}, Rate).empty());
    EXPECT_TRUE(LevelledClip(Tone(0, 0.5, 0.5, 0.5), Rate).empty());
}

} // namespace
} // namespace mironea::speech
