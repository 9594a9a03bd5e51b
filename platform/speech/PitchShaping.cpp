// Shapes the voice's pitch so that every written accent is heard to fall and statements do not rise.
#include "platform/speech/PitchShaping.h"

#include "platform/speech/Labels.h"

#include <algorithm>
#include <cmath>

namespace mironea::speech {

namespace {

const double Semitone = std::log(2.0) / 12;
// The lowering sets in over this many frames, so the pitch glides down instead of jumping.
constexpr int GlideFrames = 2;
// A glide leaves a little of the fall undone; a second pass makes it up.
constexpr int FallPasses = 2;

// One mora of a breath group: the frames of its vowel and where it stands.
struct PlacedMora {
    int Begin = 0; // first frame of the vowel
    int End = 0; // one past its last frame
    int Phrase = 0; // index in the utterance
    bool Accented = false;
};

bool IsVoiced(double logF0)
{
    return !std::isnan(logF0);
}

double MeanPitch(const std::vector<double>& logF0, const PlacedMora& mora)
{
    double sum = 0;
    int voiced = 0;
    for (int frame = mora.Begin; frame < mora.End; ++frame) {
        if (IsVoiced(logF0[frame])) {
            sum += logF0[frame];
            ++voiced;
        }
    }
    return voiced > 0 ? sum / voiced : std::nan("");
}

class PitchShaper {
public:
    PitchShaper(const std::vector<PlacedMora>& moras, std::vector<double>& logF0)
        : moras_(moras)
        , logF0_(logF0)
    {
    }

    void MakeFallAudible(int accented)
    {
        const int high = VoicedAtOrBefore(accented);
        const int low = VoicedAfter(accented);
        if (high < 0 || low < 0)
            return;
        for (int pass = 0; pass < FallPasses; ++pass) {
            const double fall = MeanPitch(logF0_, moras_[high]) - MeanPitch(logF0_, moras_[low]);
            const double shortfall = AccentFallSemitones * Semitone - fall;
            if (shortfall <= 0)
                return;
            Lower(moras_[accented].End, PhraseEnd(moras_[low].Phrase), shortfall);
        }
    }

    void FlattenFinalRise()
    {
        for (auto mora = moras_.rbegin(); mora != moras_.rend(); ++mora) {
            const auto first = std::find_if(logF0_.begin() + mora->Begin, logF0_.begin() + mora->End, IsVoiced);
            if (first == logF0_.begin() + mora->End)
                continue;
            const double ceiling = *first + FinalRiseSemitones * Semitone;
            for (auto frame = first; frame != logF0_.begin() + mora->End; ++frame)
                if (IsVoiced(*frame))
                    *frame = std::min(*frame, ceiling);
            return;
        }
    }

private:
    bool HasVoice(int mora) const { return IsVoiced(MeanPitch(logF0_, moras_[mora])); }

    // The marked mora, or the voiced one before it in its phrase; -1 when there is none.
    int VoicedAtOrBefore(int accented) const
    {
        for (int mora = accented; mora >= 0 && moras_[mora].Phrase == moras_[accented].Phrase; --mora)
            if (HasVoice(mora))
                return mora;
        return -1;
    }

    int VoicedAfter(int accented) const
    {
        for (int mora = accented + 1; mora < static_cast<int>(moras_.size()); ++mora)
            if (HasVoice(mora))
                return mora;
        return -1;
    }

    int PhraseEnd(int phrase) const
    {
        int end = 0;
        for (const PlacedMora& mora : moras_)
            if (mora.Phrase == phrase)
                end = mora.End;
        return end;
    }

    void Lower(int begin, int end, double amount)
    {
        for (int frame = begin; frame < end; ++frame) {
            const double glide = std::min(1.0, static_cast<double>(frame - begin + 1) / GlideFrames);
            if (IsVoiced(logF0_[frame]))
                logF0_[frame] -= amount * glide;
        }
    }

    const std::vector<PlacedMora>& moras_;
    std::vector<double>& logF0_;
};

} // namespace

void ShapeAccentPitch(const Utterance& utterance, const std::vector<int>& phonemeFrames, std::vector<double>& logF0)
{
    std::vector<int> firstFrame{0};
    for (int frames : phonemeFrames)
        firstFrame.push_back(firstFrame.back() + frames);
    const std::vector<int> vowelLabels = VowelLabels(utterance);
    if (vowelLabels.empty() || vowelLabels.back() + 1 >= static_cast<int>(firstFrame.size())
        || firstFrame.back() != static_cast<int>(logF0.size()))
        return; // not the frames of this utterance

    std::size_t mora = 0;
    int phrase = 0;
    for (const BreathGroup& group : utterance.BreathGroups) {
        std::vector<PlacedMora> moras;
        for (const AccentPhrase& accentPhrase : group.Phrases) {
            for (int m = 1; m <= accentPhrase.MoraCount(); ++m) {
                const int label = vowelLabels[mora++];
                moras.push_back({firstFrame[label], firstFrame[label + 1], phrase, accentPhrase.Accent == m});
            }
            ++phrase;
        }
        PitchShaper shaper(moras, logF0);
        for (int m = 0; m < static_cast<int>(moras.size()); ++m)
            if (moras[m].Accented)
                shaper.MakeFallAudible(m);
        if (!group.Phrases.back().IsQuestion)
            shaper.FlattenFinalRise();
    }
}

} // namespace mironea::speech
