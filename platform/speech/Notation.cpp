// Reads the phonetic notation of a speech text: kana, accent marks, phrase breaks and pauses.
#include "platform/speech/Notation.h"

#include "platform/speech/WordMatch.h"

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

// How a vowel kana that may lengthen the mora before it is read.
enum class VowelReading {
    AsSpelt, // always its own mora: the text as written
    ByKana, // a long vowel, as readers of kana take it
    ByWords, // as the words' pronunciation says where it lines up, else by kana
};

// Collects moras into phrases and phrases into breath groups as the marks arrive.
class UtteranceBuilder {
public:
    explicit UtteranceBuilder(VowelReading reading, const std::vector<MoraWord>* words = nullptr)
        : reading_(reading)
        , words_(words)
    {
    }

    void AddMora(Mora mora)
    {
        if (!phrase_.Moras.empty() && !apart_ && IsLongVowelOf(mora, phrase_.Moras.back()) && IsLongHere()) {
            mora.Vowel = phrase_.Moras.back().Vowel;
            mora.IsLongVowelTail = true;
        }
        Push(mora);
    }

    // "ー" repeats the vowel before it; after "ん", "っ" or at the start there is none to hold.
    bool AddLongVowel()
    {
        if (phrase_.Moras.empty() || !phrase_.Moras.back().HasVowelSound())
            return false;
        Push(Mora{"", phrase_.Moras.back().Vowel, true});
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
    bool IsLongHere() const
    {
        if (reading_ == VowelReading::ByWords)
            return (*words_)[moraIndex_].LongVowel.value_or(true);
        return reading_ == VowelReading::ByKana;
    }

    void Push(Mora mora)
    {
        if (words_ != nullptr)
            mora.Word = (*words_)[moraIndex_].Word;
        phrase_.Moras.push_back(mora);
        ++moraIndex_;
        apart_ = false;
    }

    VowelReading reading_;
    const std::vector<MoraWord>* words_;
    std::size_t moraIndex_ = 0; // of the text, "ー" included
    Utterance utterance_;
    BreathGroup group_;
    AccentPhrase phrase_;
    bool apart_ = false;
};

Utterance Parse(const std::u16string& text, UtteranceBuilder builder);

std::vector<Mora> AllMoras(const Utterance& utterance)
{
    std::vector<Mora> moras;
    for (const BreathGroup& group : utterance.BreathGroups)
        for (const AccentPhrase& phrase : group.Phrases)
            moras.insert(moras.end(), phrase.Moras.begin(), phrase.Moras.end());
    return moras;
}

} // namespace

Utterance ParseNotation(const std::u16string& text)
{
    return Parse(text, UtteranceBuilder(VowelReading::ByKana));
}

Utterance ParseNotation(const std::u16string& text, const std::vector<Word>& words)
{
    const std::optional<std::vector<MoraWord>> matches
        = MatchWords(AllMoras(Parse(text, UtteranceBuilder(VowelReading::AsSpelt))), words);
    if (!matches)
        return ParseNotation(text);
    Utterance utterance = Parse(text, UtteranceBuilder(VowelReading::ByWords, &*matches));
    utterance.Words = words;
    return utterance;
}

namespace {

Utterance Parse(const std::u16string& text, UtteranceBuilder builder)
{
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

} // namespace

} // namespace mironea::speech
