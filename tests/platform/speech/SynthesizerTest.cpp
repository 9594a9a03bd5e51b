// Synthesis with the HTS voice: the pitch follows the accent marks, speech is audible and clean.
#include "platform/speech/Synthesizer.h"
#include "platform/speech/Labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace mironea::speech {
namespace {

// One Synthesizer is shared by every test in the suite. It is created in SetUpTestSuite and
// deleted in TearDownTestSuite. SetUp skips each test when the voice did not load.
class SynthesizerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { synthesizer_ = new Synthesizer(); }
    static void TearDownTestSuite() { delete synthesizer_; }

    void SetUp() override
    {
        if (!synthesizer_->Loaded())
            GTEST_SKIP() << "the HTS voice " << DefaultVoicePath << " is not installed";
    }

    static Synthesizer& Voice() { return *synthesizer_; }

private:
    static inline Synthesizer* synthesizer_ = nullptr;
};

// The sample count is divided by the rate. For example, 96000 samples at 48000 give 2.0 s.
double Seconds(const SynthesisResult& result, int samplingRate)
{
    return static_cast<double>(result.Samples.size()) / samplingRate;
}

// Root mean square of the samples. An empty vector gives 0 rather than dividing by zero.
double Rms(const std::vector<std::int16_t>& samples)
{
    double sum = 0;
    for (std::int16_t sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Mean log F0 over the voiced frames of each mora's vowel, phrase by phrase. The labels run
// sil, then per mora its consonant (if any) and its vowel, with pau between breath groups.
std::vector<std::vector<double>> MoraPitches(const Utterance& utterance, const SynthesisResult& result)
{
    // firstFrame holds prefix sums, so label i spans frames [firstFrame[i], firstFrame[i+1]). For
    // example, PhonemeFrames {3,5,4} gives {0,3,8,12}.
    std::vector<int> firstFrame{0};
    for (int frames : result.PhonemeFrames)
        firstFrame.push_back(firstFrame.back() + frames);
    auto meanPitch = [&](std::size_t label) {
        double sum = 0;
        int voiced = 0;
        for (int frame = firstFrame[label]; frame < firstFrame[label + 1]; ++frame) {
            if (SynthesisResult::IsVoiced(result.LogF0[frame])) {
                sum += result.LogF0[frame];
                ++voiced;
            }
        }
        // NaN marks a vowel that had no voiced frame.
        return voiced > 0 ? sum / voiced : std::nan("");
    };
    std::vector<std::vector<double>> pitches;
    // Counting starts at 1 to step over the leading sil label.
    std::size_t label = 1;
    for (std::size_t g = 0; g < utterance.BreathGroups.size(); ++g) {
        // Each breath group after the first is preceded by a pau label, which is skipped here.
        label += g > 0 ? 1 : 0;
        for (const AccentPhrase& phrase : utterance.BreathGroups[g].Phrases) {
            pitches.emplace_back();
            for (const Mora& mora : phrase.Moras) {
                // A consonant label is skipped. The vowel label is then measured and counted.
                label += mora.Consonant.empty() ? 0 : 1;
                pitches.back().push_back(meanPitch(label++));
            }
        }
    }
    return pitches;
}

class AccentPitch : public SynthesizerTest, public testing::WithParamInterface<std::u16string> { };

// The accented mora is the highest of its phrase and the pitch falls right after it.
TEST_P(AccentPitch, FallsAfterTheMarkedMora)
{
    const Utterance utterance = ParseNotation(GetParam());
    const SynthesisResult result = Voice().Synthesize(MakeLabels(utterance));
    // There is one LogF0 value per FramePeriod samples, so frame indices line up with the samples.
    ASSERT_EQ(result.LogF0.size(), result.Samples.size() / result.FramePeriod);
    const std::vector<std::vector<double>> pitches = MoraPitches(utterance, result);

    std::size_t p = 0;
    for (const BreathGroup& group : utterance.BreathGroups) {
        for (const AccentPhrase& phrase : group.Phrases) {
            const std::vector<double>& pitch = pitches[p++];
            // Accent is a 1-based mora number, hence the +1 on the zero-based index of the highest
            // mora.
            const auto highest = std::max_element(pitch.begin(), pitch.end()) - pitch.begin();
            EXPECT_EQ(highest + 1, phrase.Accent) << "phrase " << p;
            // When the accent falls on the phrase's last mora, there is no following mora to fall
            // to, so only the peak is checked.
            if (phrase.Accent < phrase.MoraCount()) {
                EXPECT_GT(pitch[phrase.Accent - 1], pitch[phrase.Accent]) << "phrase " << p;
            }
        }
    }
}

// The same words with the mark moved: the fall moves with it.
INSTANTIATE_TEST_SUITE_P(Marks, AccentPitch,
    testing::Values(
        u"おに'に/かな'ぼー", u"お'にに/かな'ぼー", u"か'なぼー", u"かな'ぼー", u"さ'るも/き'から/おち'る"));

struct TellingRow {
    int Number;
    std::u16string SpeechText;
};

class TellingRowSpeech : public SynthesizerTest, public testing::WithParamInterface<TellingRow> { };

TEST_P(TellingRowSpeech, IsAudibleCleanAndOfPlausibleLength)
{
    const SynthesisResult result = Voice().Speak(GetParam().SpeechText);
    const double seconds = Seconds(result, Voice().SamplingRate());
    EXPECT_GE(seconds, 1.0);
    // Every proverb must last 1 to 6 s and have RMS above 500. No sample may reach the int16
    // limits, which would indicate clipping.
    EXPECT_LE(seconds, 6.0);
    EXPECT_GT(Rms(result.Samples), 500.0);
    const auto [quietest, loudest] = std::minmax_element(result.Samples.begin(), result.Samples.end());
    EXPECT_GT(*quietest, -32768) << "clipped";
    EXPECT_LT(*loudest, 32767) << "clipped";
}

// Number only names each instance, for example Proverb15. It plays no part in synthesis.
INSTANTIATE_TEST_SUITE_P(Catalogue, TellingRowSpeech,
    testing::Values(TellingRow{1, u"おに'に/かな'ぼー"}, TellingRow{2, u"さ'るも/き'から/おち'る"},
        TellingRow{5, u"う'そも/ほーべ'ん"}, TellingRow{6, u"たなからぼたもち"},
        TellingRow{15, u"たび'わみちずれ、よ'わなさけ"}, TellingRow{21, u"いしゃの/ふよ'ーじょー"},
        TellingRow{43, u"かべにみみ'あり。しょうじにめ'あり"}, TellingRow{51, u"の'おあるたかわ/つめをかく'す"},
        TellingRow{82, u"くちはっ'ちょー/てはっ'ちょー"},
        TellingRow{120, u"おおお'とこ、そ'うみに/ちえ'が/まわりか'ね"},
        TellingRow{155, u"あ'おわ/あ'いより/い'でて、あ'いより/あ'おし"}, TellingRow{166, u"ひかれものの/こうた"}),
    [](const testing::TestParamInfo<TellingRow>& row) { return "Proverb" + std::to_string(row.param.Number); });

TEST_F(SynthesizerTest, SpeaksAtTheVoicesRate)
{
    EXPECT_EQ(Voice().SamplingRate(), 48000);
}

TEST_F(SynthesizerTest, SlowerSpeedSpeaksLonger)
{
    const double normal = Seconds(Voice().Speak(u"おに'に/かな'ぼー"), 48000);
    const double slow = Seconds(Voice().Speak(u"おに'に/かな'ぼー", 0.5), 48000);
    // A speed of 0.5 must roughly double the duration: a ratio of 2.0 ± 0.3.
    EXPECT_NEAR(slow / normal, 2.0, 0.3);
}

TEST_F(SynthesizerTest, TextsWithoutKanaSpeakNothing)
{
    // The third text holds only separators, punctuation and accent marks. Like the others it has
    // no kana, so it must give no samples and no frames.
    for (const std::u16string text : {u"", u"鬼金棒!", u"/、。'"}) {
        const SynthesisResult result = Voice().Speak(text);
        EXPECT_TRUE(result.Samples.empty());
        EXPECT_TRUE(result.LogF0.empty());
    }
}

TEST(SynthesizerVoice, MissingVoiceSpeaksNothing)
{
    Synthesizer missing("/nonexistent/voice.htsvoice");
    EXPECT_FALSE(missing.Loaded());
    // A voice that failed to load reports a sampling rate of 0.
    EXPECT_EQ(missing.SamplingRate(), 0);
    EXPECT_TRUE(missing.Speak(u"おに'に").Samples.empty());
}

} // namespace
} // namespace mironea::speech
