// Reads the phonetic notation of a speech text: kana, accent marks, phrase breaks and pauses.
#include "platform/speech/Notation.h"

#include <numeric>
#include <string_view>

namespace mironea::speech {

int BreathGroup::MoraCount() const
{
    return std::accumulate(Phrases.begin(), Phrases.end(), 0,
        [](int sum, const AccentPhrase& phrase) { return sum + phrase.MoraCount(); });
}

int Utterance::PhraseCount() const
{
    return std::accumulate(BreathGroups.begin(), BreathGroups.end(), 0,
        [](int sum, const BreathGroup& group) { return sum + static_cast<int>(group.Phrases.size()); });
}

int Utterance::MoraCount() const
{
    return std::accumulate(BreathGroups.begin(), BreathGroups.end(), 0,
        [](int sum, const BreathGroup& group) { return sum + group.MoraCount(); });
}

namespace {

// Collects moras into phrases and phrases into breath groups as the marks arrive.
class UtteranceBuilder {
public:
    void AddMora(const Mora& mora)
    {
        phrase_.Moras.push_back(mora);
        lastVowel_ = mora.HasVowelSound() ? mora.Vowel : std::string();
    }

    // "ー" repeats the vowel before it; after "ん", "っ" or at the start there is none to hold.
    void AddLongVowel()
    {
        if (!lastVowel_.empty())
            phrase_.Moras.push_back(Mora{"", lastVowel_});
    }

    void MarkAccent()
    {
        if (phrase_.Accent == 0)
            phrase_.Accent = phrase_.MoraCount();
    }

    void EndPhrase()
    {
        if (!phrase_.Moras.empty())
            group_.Phrases.push_back(std::move(phrase_));
        phrase_ = AccentPhrase{};
    }

    void EndBreathGroup()
    {
        EndPhrase();
        if (!group_.Phrases.empty())
            utterance_.BreathGroups.push_back(std::move(group_));
        group_ = BreathGroup{};
        lastVowel_.clear();
    }

    void EndQuestion()
    {
        EndPhrase();
        if (!group_.Phrases.empty())
            group_.Phrases.back().IsQuestion = true;
        EndBreathGroup();
    }

    Utterance Finish()
    {
        EndBreathGroup();
        return std::move(utterance_);
    }

private:
    Utterance utterance_;
    BreathGroup group_;
    AccentPhrase phrase_;
    std::string lastVowel_;
};

} // namespace

Utterance ParseNotation(const std::u16string& text)
{
    UtteranceBuilder builder;
    std::u16string_view rest = text;
    while (!rest.empty()) {
        if (auto kana = MatchKana(rest)) {
            builder.AddMora(kana->Sound);
            rest.remove_prefix(kana->Length);
            continue;
        }
        switch (rest.front()) {
        case u'\'':
            builder.MarkAccent();
            break;
        case u'/':
            builder.EndPhrase();
            break;
        case u'、':
        case u'。':
            builder.EndBreathGroup();
            break;
        case u'ー':
            builder.AddLongVowel();
            break;
        case u'？':
        case u'?':
            builder.EndQuestion();
            break;
        default:
            break; // no place in the notation: skipped
        }
        rest.remove_prefix(1);
    }
    return builder.Finish();
}

} // namespace mironea::speech
