// Every built-in proverb on the synthesizer's own phoneme timing and pitch track: whole phonemes
// inside a clip that starts and ends in silence, long vowels only where the words have them,
// audible accent falls and statements that do not rise at the end.
#include "SpeechAgreement.h"
#include "platform/speech/Labels.h"
#include "platform/speech/Levelling.h"
#include "platform/speech/SpokenText.h"
#include "platform/speech/Synthesizer.h"
#include "screensaver/catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace mironea::catalogue {
namespace {

using test::ToUtf8;

constexpr double LeastFallSemitones = 1.5;
constexpr double MostFinalRiseSemitones = 2.0;
constexpr double EdgeSeconds = 0.001;
constexpr double QuietestEdgeDb = -60;

double Semitones(double logF0Difference)
{
    return logF0Difference * 12 / std::log(2.0);
}

// One entry as the screensaver speaks it, with what the synthesizer knows of its timing.
struct Spoken {
    speech::Utterance Utterance;
    speech::SynthesisResult Result;
    speech::ClipSpan Span;
    std::vector<std::int16_t> Clip;
    std::vector<int> FirstFrame; // of each label, and one past the last
};

class SpeechShape : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(speech::DefaultVoicePath))
            GTEST_SKIP() << "the HTS voice " << speech::DefaultVoicePath << " is not installed";
        if (!Reader().Loaded())
            GTEST_SKIP() << "no MeCab dictionary is installed";
    }

    static speech::WordReader& Reader()
    {
        static speech::WordReader reader;
        return reader;
    }

    static Spoken Speak(const ProverbEntry& entry)
    {
        static speech::Synthesizer synthesizer;
        const int rate = synthesizer.SamplingRate();
        Spoken spoken;
        spoken.Utterance = speech::ReadSpokenText({entry.SpeechText, entry.WrittenForm}, Reader());
        spoken.Result = synthesizer.Speak(spoken.Utterance);
        spoken.Span = speech::SpokenSpan(spoken.Result, rate);
        spoken.Clip = speech::LevelledClip(spoken.Result, rate);
        spoken.FirstFrame = {0};
        for (int frames : spoken.Result.PhonemeFrames)
            spoken.FirstFrame.push_back(spoken.FirstFrame.back() + frames);
        return spoken;
    }

    static std::vector<ProverbEntry> Entries() { return BuiltinProverbs(); }
};

double EdgeDb(const std::vector<std::int16_t>& clip, std::size_t begin, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = begin; i < begin + count; ++i)
        sum += static_cast<double>(clip[i]) * clip[i];
    return 10 * std::log10(sum / static_cast<double>(count) + 1e-12) - 20 * std::log10(32768.0);
}

TEST_F(SpeechShape, EveryPhonemeLiesWholeInsideAClipThatStartsAndEndsInSilence)
{
    const std::vector<ProverbEntry> entries = Entries();
    for (std::size_t n = 0; n < entries.size(); ++n) {
        SCOPED_TRACE("proverb " + std::to_string(n + 1) + " " + ToUtf8(entries[n].SpeechText));
        const Spoken spoken = Speak(entries[n]);
        const speech::SynthesisResult& result = spoken.Result;
        ASSERT_EQ(spoken.Clip.size(), spoken.Span.End - spoken.Span.Begin);
        for (std::size_t label = 0; label < result.Phonemes.size(); ++label) {
            if (result.Phonemes[label] == "sil")
                continue;
            const auto start = static_cast<std::size_t>(spoken.FirstFrame[label] * result.FramePeriod);
            const auto end = static_cast<std::size_t>(spoken.FirstFrame[label + 1] * result.FramePeriod);
            EXPECT_GE(start, spoken.Span.Begin) << "phoneme " << label << " " << result.Phonemes[label];
            EXPECT_LE(end, spoken.Span.End) << "phoneme " << label << " " << result.Phonemes[label];
        }
        const auto edge = static_cast<std::size_t>(EdgeSeconds * 48000);
        EXPECT_LT(EdgeDb(spoken.Clip, 0, edge), QuietestEdgeDb) << "starts on sound";
        EXPECT_LT(EdgeDb(spoken.Clip, spoken.Clip.size() - edge, edge), QuietestEdgeDb) << "ends on sound";
    }
}

// The dictionary misreads a few written forms ("都" as ト): those keep the kana rule. Where the
// words line up, every mora has its word, so the labels carry its class.
constexpr int FewestLinedUp = 150;

TEST_F(SpeechShape, MostWrittenFormsLineUpAndThenEveryMoraHasItsWord)
{
    const std::vector<ProverbEntry> entries = Entries();
    int linedUp = 0;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        SCOPED_TRACE("proverb " + std::to_string(n + 1) + " " + ToUtf8(entries[n].WrittenForm));
        const speech::Utterance utterance = speech::ReadSpokenText({entries[n].SpeechText, entries[n].WrittenForm}, Reader());
        if (utterance.Words.empty())
            continue;
        ++linedUp;
        for (const speech::BreathGroup& group : utterance.BreathGroups)
            for (const speech::AccentPhrase& phrase : group.Phrases)
                for (const speech::Mora& mora : phrase.Moras)
                    EXPECT_GE(mora.Word, 0);
    }
    EXPECT_GE(linedUp, FewestLinedUp);
}

// A vowel kana after a mora of the o or e row is long only where the word's own pronunciation is.
struct VowelCase {
    int number;
    int mora; // 0-based, among all moras of the speech text
    bool isLong;
    const char* vowel; // as heard: the vowel before it when long
};

TEST_F(SpeechShape, LongVowelsOnlyInsideAWord)
{
    const std::vector<ProverbEntry> entries = Entries();
    const VowelCase cases[] = {
        {12, 2, false, "i"}, // たて|いた: 立て板
        {161, 10, false, "u"}, // おも|う: 思う
        {166, 7, false, "u"}, // こ|うた: 小唄
        {43, 8, true, "o"}, // しょう: 障子
        {120, 6, true, "o"}, // そう: 総身
    };
    for (const VowelCase& c : cases) {
        const ProverbEntry& entry = entries.at(c.number - 1);
        SCOPED_TRACE("proverb " + std::to_string(c.number) + " " + ToUtf8(entry.SpeechText));
        const speech::Utterance utterance = speech::ReadSpokenText({entry.SpeechText, entry.WrittenForm}, Reader());
        std::vector<speech::Mora> moras;
        for (const speech::BreathGroup& group : utterance.BreathGroups)
            for (const speech::AccentPhrase& phrase : group.Phrases)
                moras.insert(moras.end(), phrase.Moras.begin(), phrase.Moras.end());
        ASSERT_LT(c.mora, static_cast<int>(moras.size()));
        EXPECT_TRUE(moras[c.mora].Consonant.empty());
        EXPECT_EQ(moras[c.mora].IsLongVowelTail, c.isLong);
        EXPECT_EQ(moras[c.mora].Vowel, c.vowel);
    }
}

// Mean log F0 of a mora's vowel over its voiced frames; NaN when it has none.
double MoraPitch(const Spoken& spoken, int vowelLabel)
{
    double sum = 0;
    int voiced = 0;
    for (int frame = spoken.FirstFrame[vowelLabel]; frame < spoken.FirstFrame[vowelLabel + 1]; ++frame)
        if (speech::SynthesisResult::IsVoiced(spoken.Result.LogF0[frame])) {
            sum += spoken.Result.LogF0[frame];
            ++voiced;
        }
    return voiced > 0 ? sum / voiced : std::nan("");
}

struct PlacedMora {
    int VowelLabel;
    int Phrase;
    bool Accented;
};

TEST_F(SpeechShape, EveryAccentFallsAndNoStatementRisesAtItsEnd)
{
    const std::vector<ProverbEntry> entries = Entries();
    for (std::size_t n = 0; n < entries.size(); ++n) {
        SCOPED_TRACE("proverb " + std::to_string(n + 1) + " " + ToUtf8(entries[n].SpeechText));
        const Spoken spoken = Speak(entries[n]);
        const std::vector<int> vowelLabels = speech::VowelLabels(spoken.Utterance);
        std::size_t next = 0;
        int phrase = 0;
        for (const speech::BreathGroup& group : spoken.Utterance.BreathGroups) {
            std::vector<PlacedMora> moras;
            for (const speech::AccentPhrase& accentPhrase : group.Phrases) {
                for (int m = 1; m <= accentPhrase.MoraCount(); ++m)
                    moras.push_back({vowelLabels[next++], phrase, accentPhrase.Accent == m});
                ++phrase;
            }
            auto voiced = [&](int m) { return !std::isnan(MoraPitch(spoken, moras[m].VowelLabel)); };
            for (int a = 0; a < static_cast<int>(moras.size()); ++a) {
                if (!moras[a].Accented)
                    continue;
                int high = a;
                while (high >= 0 && moras[high].Phrase == moras[a].Phrase && !voiced(high))
                    --high;
                int low = a + 1;
                while (low < static_cast<int>(moras.size()) && !voiced(low))
                    ++low;
                if (high < 0 || moras[high].Phrase != moras[a].Phrase || low == static_cast<int>(moras.size()))
                    continue; // no voiced mora on one side of the mark in this breath group
                const double fall = Semitones(MoraPitch(spoken, moras[high].VowelLabel) - MoraPitch(spoken, moras[low].VowelLabel));
                EXPECT_GE(fall, LeastFallSemitones) << "mark after mora " << a + 1 << " of breath group";
            }
            if (group.Phrases.back().IsQuestion)
                continue;
            for (int m = static_cast<int>(moras.size()) - 1; m >= 0; --m) {
                if (!voiced(m))
                    continue;
                const int label = moras[m].VowelLabel;
                double start = std::nan("");
                double highest = -HUGE_VAL;
                for (int frame = spoken.FirstFrame[label]; frame < spoken.FirstFrame[label + 1]; ++frame) {
                    const double logF0 = spoken.Result.LogF0[frame];
                    if (!speech::SynthesisResult::IsVoiced(logF0))
                        continue;
                    if (std::isnan(start))
                        start = logF0;
                    highest = std::max(highest, logF0);
                }
                EXPECT_LE(Semitones(highest - start), MostFinalRiseSemitones) << "last voiced vowel rises";
                break;
            }
        }
    }
}

} // namespace
} // namespace mironea::catalogue
