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

bool IsLongVowelOf(const Mora& mora, const Mora& before)
{
    // A long vowel holds two moras, never three ("せいい" is se-e-i).
    if (!mora.Consonant.empty() || !before.HasVowelSound() || before.IsLongVowelTail)
        return false;
    if (mora.Vowel == "u")
        return before.Vowel == "o" || before.Vowel == "u";
    if (mora.Vowel == "i")
        return before.Vowel == "e";
    return false;
}

// Collects moras into phrases and phrases into breath groups as the marks arrive.
class UtteranceBuilder {
public:
    void AddMora(Mora mora)
    {
        if (!phrase_.Moras.empty() && !apart_ && IsLongVowelOf(mora, phrase_.Moras.back())) {
            mora.Vowel = phrase_.Moras.back().Vowel;
            mora.IsLongVowelTail = true;
        }
        phrase_.Moras.push_back(mora);
        apart_ = false;
    }

    // "ー" repeats the vowel before it; after "ん", "っ" or at the start there is none to hold.
    bool AddLongVowel()
    {
        if (phrase_.Moras.empty() || !phrase_.Moras.back().HasVowelSound())
            return false;
        phrase_.Moras.push_back(Mora{"", phrase_.Moras.back().Vowel, true});
        apart_ = false;
        return true;
    }

    void KeepApart() { apart_ = true; }

    bool MarkAccent()
    {
        if (phrase_.Accent != 0 || phrase_.Moras.empty())
            return false;
        phrase_.Accent = phrase_.MoraCount();
        return true;
    }

    void EndPhrase()
    {
        if (!phrase_.Moras.empty())
            group_.Phrases.push_back(std::move(phrase_));
        phrase_ = AccentPhrase{};
        apart_ = false;
    }

    void EndBreathGroup()
    {
        EndPhrase();
        if (!group_.Phrases.empty())
            utterance_.BreathGroups.push_back(std::move(group_));
        group_ = BreathGroup{};
    }

    void EndQuestion()
    {
        EndPhrase();
        if (!group_.Phrases.empty())
            group_.Phrases.back().IsQuestion = true;
        EndBreathGroup();
    }

    void Skip(std::size_t position, char16_t character, SkipReason reason)
    {
        utterance_.Skipped.push_back({position, character, reason});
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
    bool apart_ = false;
};

} // namespace

Utterance ParseNotation(const std::u16string& text)
{
    UtteranceBuilder builder;
    std::u16string_view rest = text;
    while (!rest.empty()) {
        const std::size_t position = text.size() - rest.size();
        if (auto kana = MatchKana(rest)) {
            builder.AddMora(kana->Sound);
            rest.remove_prefix(kana->Length);
            continue;
        }
        const char16_t character = rest.front();
        switch (character) {
        case u'\'': // a Japanese input method types the sign as ’ or ＇
        case u'’':
        case u'＇':
            if (!builder.MarkAccent())
                builder.Skip(position, character, SkipReason::NoMoraToAccent);
            break;
        case u'/':
        case u'／':
            builder.EndPhrase();
            break;
        case u'、':
        case u'。':
            builder.EndBreathGroup();
            break;
        case u'ー':
            if (!builder.AddLongVowel())
                builder.Skip(position, character, SkipReason::NoVowelToLengthen);
            break;
        case u'+':
        case u'＋':
            builder.KeepApart();
            break;
        case u'？':
        case u'?':
            builder.EndQuestion();
            break;
        default:
            builder.Skip(position, character, SkipReason::NotInNotation);
            break;
        }
        rest.remove_prefix(1);
    }
    return builder.Finish();
}

} // namespace mironea::speech
