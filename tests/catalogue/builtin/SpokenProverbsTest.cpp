// Every built-in proverb as the listener hears it: one loudness, no clipping, short silent ends.
#include "SpeechAgreement.h"
#include "platform/speech/Levelling.h"
#include "platform/speech/Synthesizer.h"
#include "screensaver/catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace mironea::catalogue {
namespace {

using test::ToUtf8;

// Loudness is measured over 20 ms windows; at 48000 samples a second, for example, each window
// holds 960 samples.
constexpr double LoudnessWindowSeconds = 0.02;
constexpr double ActiveRangeDb = 25; // windows this close to the loudest one are speech
// Silence is measured over shorter 10 ms windows, so each silent end is known to within 10 ms.
constexpr double SilenceWindowSeconds = 0.01;
// About 30 dB below speech: what lies below is the voice's silence. A whispered first mora (the
// "す" of 38) or a fading last vowel starts or ends between this and 20 dB below speech: it is
// heard, and kept whole.
constexpr double SilenceDb = -55;
// The longest silence, in seconds, that is allowed before the first heard window or after the last
// one.
constexpr double MostSilenceAtAnEnd = 0.15;
// The largest gap in dB allowed between the quietest and the loudest of the sampled proverbs.
constexpr double LoudnessSpreadDb = 1.0;

// What Listen measured of one levelled clip.
struct Heard {
    double LoudnessDb = 0; // active speech level: mean power of the speech windows
    double LeadingSilence = 0; // seconds
    double TrailingSilence = 0;
    // True when any sample sits at either int16 limit.
    bool Clipped = false;
};

// Cuts the clip into whole windows and drops any samples left over at the end. Each window's level
// is its mean square in dB below a full-scale square wave: a constant amplitude of 3277 gives
// about -20 dB.
std::vector<double> WindowLevels(const std::vector<std::int16_t>& clip, std::size_t window)
{
    std::vector<double> levels;
    for (std::size_t start = 0; start + window <= clip.size(); start += window) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += static_cast<double>(clip[i]) * clip[i];
        // Subtracting 20·log10(32768) puts full scale at 0 dB. The 1e-9 keeps log10 finite for an
        // all-zero window, which reads about -180 dB.
        levels.push_back(10 * std::log10(sum / static_cast<double>(window) + 1e-9) - 20 * std::log10(32768.0));
    }
    return levels;
}

// Loudness comes first from the 20 ms levels, then the silent ends from the 10 ms levels. Both are
// taken from the same clip.
Heard Listen(const std::vector<std::int16_t>& clip, int rate)
{
    Heard heard;
    const std::vector<double> loudness = WindowLevels(clip, static_cast<std::size_t>(LoudnessWindowSeconds * rate));
    const double loudest = *std::max_element(loudness.begin(), loudness.end());
    double power = 0;
    int counted = 0;
    // The averaging is done in power, not in dB: windows at -20 and -30 dB average to
    // 10·log10((0.01+0.001)/2), about -22.6 dB, not -25.
    for (double db : loudness)
        if (db > loudest - ActiveRangeDb) {
            power += std::pow(10, db / 10);
            ++counted;
        }
    // The loudest window always passes its own test, so counted is at least 1.
    heard.LoudnessDb = 10 * std::log10(power / counted);

    const std::vector<double> levels = WindowLevels(clip, static_cast<std::size_t>(SilenceWindowSeconds * rate));
    auto sound = [](double db) { return db > SilenceDb; };
    // first is the earliest window above SilenceDb, and last is the latest one, found by searching
    // from the end.
    const auto first = std::find_if(levels.begin(), levels.end(), sound);
    const auto last = std::find_if(levels.rbegin(), levels.rend(), sound);
    // The number of silent windows before the first sound, times 10 ms. For an all-silent clip
    // both ends equal the whole clip's length.
    heard.LeadingSilence = static_cast<double>(first - levels.begin()) * SilenceWindowSeconds;
    heard.TrailingSilence = static_cast<double>(last - levels.rbegin()) * SilenceWindowSeconds;
    heard.Clipped = std::any_of(clip.begin(), clip.end(), [](std::int16_t s) { return s == 32767 || s == -32768; });
    return heard;
}

// Every test in this fixture is skipped when the voice file is missing, so none of them needs its
// own check.
class SpokenProverbs : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(speech::DefaultVoicePath))
            GTEST_SKIP() << "the HTS voice " << speech::DefaultVoicePath << " is not installed";
    }

    static Heard Hear(const ProverbEntry& entry)
    {
        // A function-local static, so the voice is loaded once and the same synthesizer serves
        // every Hear call in the process.
        static speech::Synthesizer synthesizer;
        const int rate = synthesizer.SamplingRate();
        // The clip is levelled before it is measured, so these tests check what LevelledClip makes
        // of the raw speech.
        return Listen(speech::LevelledClip(synthesizer.Speak(entry.SpeechText), rate), rate);
    }
};

TEST_F(SpokenProverbs, TellingRowsShareOneLoudness)
{
    // Both extremes start past any real level, which is at most about 0 dB, so the first proverb
    // sets both.
    double quietest = 0;
    double loudest = -100;
    // One-based proverb numbers. at() throws if the catalogue holds fewer entries than a number
    // needs.
    for (int number : {1, 2, 5, 6, 15, 21, 43, 51, 82, 120, 155, 166}) {
        const Heard heard = Hear(BuiltinProverbs().at(number - 1));
        quietest = std::min(quietest, heard.LoudnessDb);
        loudest = std::max(loudest, heard.LoudnessDb);
    }
    EXPECT_LE(loudest - quietest, LoudnessSpreadDb) << "from " << quietest << " dB to " << loudest << " dB";
}

TEST_F(SpokenProverbs, NoneClipsOrWaitsInSilence)
{
    const std::vector<ProverbEntry> entries = BuiltinProverbs();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The trace names the failing proverb by its one-based number and its spoken text.
        SCOPED_TRACE("proverb " + std::to_string(i + 1) + " " + ToUtf8(entries[i].SpeechText));
        const Heard heard = Hear(entries[i]);
        EXPECT_FALSE(heard.Clipped);
        EXPECT_LE(heard.LeadingSilence, MostSilenceAtAnEnd);
        EXPECT_LE(heard.TrailingSilence, MostSilenceAtAnEnd);
    }
}

} // namespace
} // namespace mironea::catalogue
