// Which high vowels are whispered: "し" and "す" and the like between voiceless consonants.
#include "platform/speech/Devoicing.h"

#include <string_view>

namespace mironea::speech {

namespace {

// Voiceless consonants by their hiss: "s" before "s", and "h" before "h", keep the vowel between.
enum class Voiceless { None, Other, Sibilant, Breath };

Voiceless VoicelessKind(std::string_view consonant)
{
    for (std::string_view other : {"k", "ky", "t", "ty", "ch", "ts", "p", "py"})
        if (consonant == other)
            return Voiceless::Other;
    if (consonant == "s" || consonant == "sh")
        return Voiceless::Sibilant;
    if (consonant == "h" || consonant == "hy" || consonant == "f")
        return Voiceless::Breath;
    return Voiceless::None;
}

struct PlacedMora {
    const Mora* Sound;
    bool Accented;
};

bool IsHighVowel(const Mora& mora)
{
    return !mora.IsLongVowelTail && (mora.Vowel == "i" || mora.Vowel == "u");
}

bool DevoicesBefore(const Mora& mora, const Mora& next)
{
    const Voiceless own = VoicelessKind(mora.Consonant);
    const Voiceless following = VoicelessKind(next.Consonant);
    if (own == Voiceless::None || following == Voiceless::None)
        return false;
    // "し", "しゅ" and "ひゅ" hiss differently enough from what follows them.
    const bool sameHiss = own != Voiceless::Other && own == following && mora.Consonant != "sh" && mora.Consonant != "hy";
    return !sameHiss;
}

// "ます" and "です" at the end of a statement.
bool IsPoliteEnding(const Mora& before, const Mora& last)
{
    const bool su = last.Consonant == "s" && last.Vowel == "u";
    const bool ma = before.Consonant == "m" && before.Vowel == "a";
    const bool de = before.Consonant == "d" && before.Vowel == "e";
    return su && (ma || de);
}

} // namespace

std::vector<bool> DevoicedMoras(const BreathGroup& group)
{
    std::vector<PlacedMora> moras;
    for (const AccentPhrase& phrase : group.Phrases)
        for (int m = 0; m < phrase.MoraCount(); ++m)
            moras.push_back({&phrase.Moras[m], phrase.Accent == m + 1});
    const bool question = !group.Phrases.empty() && group.Phrases.back().IsQuestion;

    std::vector<bool> devoiced(moras.size(), false);
    for (std::size_t i = 0; i < moras.size(); ++i) {
        const Mora& mora = *moras[i].Sound;
        if (!IsHighVowel(mora) || moras[i].Accented || (i > 0 && devoiced[i - 1]))
            continue;
        if (i + 1 < moras.size())
            devoiced[i] = DevoicesBefore(mora, *moras[i + 1].Sound);
        else if (i > 0 && !question)
            devoiced[i] = IsPoliteEnding(*moras[i - 1].Sound, mora);
    }
    return devoiced;
}

} // namespace mironea::speech
