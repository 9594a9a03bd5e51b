// Lines the moras of a speech text up with the pronunciations of its written form's words.
#include "platform/speech/WordMatch.h"

#include <algorithm>
#include <string_view>

namespace mironea::speech {

namespace {

constexpr int SameSound = 0;
constexpr int SameVowel = 1; // "は" read "わ" and the like
constexpr int OtherSound = 2;
constexpr int Skipped = 2;

struct SpokenMora {
    Mora Sound;
    int Word = 0;
};

// The moras of the words' pronunciations: "ー" holds the vowel before it and is a long vowel.
std::vector<SpokenMora> PronouncedMoras(const std::vector<Word>& words)
{
    std::vector<SpokenMora> moras;
    for (int w = 0; w < static_cast<int>(words.size()); ++w) {
        std::u16string_view rest = words[w].Pronunciation;
        while (!rest.empty()) {
            if (rest.front() == u'ー' && !moras.empty() && moras.back().Sound.HasVowelSound()) {
                moras.push_back({Mora{"", moras.back().Sound.Vowel, true}, w});
                rest.remove_prefix(1);
            } else if (auto kana = MatchKana(rest)) {
                moras.push_back({kana->Sound, w});
                rest.remove_prefix(kana->Length);
            } else {
                rest.remove_prefix(1);
            }
        }
    }
    return moras;
}

bool IsBareVowel(const Mora& mora)
{
    return mora.Consonant.empty() && mora.HasVowelSound();
}

bool IsKanaCharacter(char16_t ch)
{
    return (ch >= u'ぁ' && ch <= u'ゖ') || (ch >= u'ァ' && ch <= u'ヺ') || ch == u'ー';
}

bool IsOneScript(const std::u16string& written)
{
    const bool allKana = std::all_of(written.begin(), written.end(), IsKanaCharacter);
    const bool noKana = std::none_of(written.begin(), written.end(), IsKanaCharacter);
    return allKana || noKana;
}

bool FollowsERow(const std::vector<Mora>& spelt, std::size_t i)
{
    return i > 0 && spelt[i].Consonant.empty() && spelt[i].Vowel == "i" && spelt[i - 1].Vowel == "e";
}

int Difference(const Mora& spelt, const Mora& spoken)
{
    // A long vowel is spelt with a vowel kana or "ー", on either side.
    const bool spokenLong = spoken.IsLongVowelTail && IsBareVowel(spelt);
    const bool speltLong = spelt.IsLongVowelTail && IsBareVowel(spoken);
    if (spokenLong || speltLong || (spelt.Consonant == spoken.Consonant && spelt.Vowel == spoken.Vowel))
        return SameSound;
    return spelt.Vowel == spoken.Vowel ? SameVowel : OtherSound;
}

} // namespace

std::optional<std::vector<MoraWord>> MatchWords(const std::vector<Mora>& spelt, const std::vector<Word>& words)
{
    const std::vector<SpokenMora> spoken = PronouncedMoras(words);
    const std::size_t rows = spelt.size() + 1;
    const std::size_t columns = spoken.size() + 1;
    // cost[i][j]: the fewest differences between the first i spelt and the first j spoken moras.
    std::vector<std::vector<int>> cost(rows, std::vector<int>(columns, 0));
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < columns; ++j) {
            if (i == 0 || j == 0) {
                cost[i][j] = static_cast<int>(i + j) * Skipped;
                continue;
            }
            cost[i][j] = std::min({cost[i - 1][j - 1] + Difference(spelt[i - 1], spoken[j - 1].Sound),
                cost[i - 1][j] + Skipped, cost[i][j - 1] + Skipped});
        }

    std::vector<MoraWord> matches(spelt.size());
    std::size_t same = 0;
    for (std::size_t i = spelt.size(), j = spoken.size(); i > 0 && j > 0;) {
        const int difference = Difference(spelt[i - 1], spoken[j - 1].Sound);
        if (cost[i][j] == cost[i - 1][j - 1] + difference) {
            MoraWord& match = matches[i - 1];
            match.Word = spoken[j - 1].Word;
            if (difference == SameSound) {
                match.LongVowel = spoken[j - 1].Sound.IsLongVowelTail;
                ++same;
            }
            --i;
            --j;
        } else if (cost[i][j] == cost[i - 1][j] + Skipped) {
            --i;
        } else {
            --j;
        }
    }
    if (4 * same < 3 * spelt.size())
        return std::nullopt;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (!FollowsERow(spelt, i) || !matches[i].LongVowel)
            continue;
        const int word = matches[i].Word;
        matches[i].LongVowel = word == matches[i - 1].Word && IsOneScript(words[word].Written);
    }
    // A mora the words do not spell belongs to the word before it (or, at the start, after it).
    for (std::size_t i = 1; i < matches.size(); ++i)
        if (matches[i].Word < 0)
            matches[i].Word = matches[i - 1].Word;
    for (std::size_t i = matches.size(); i-- > 1;)
        if (matches[i - 1].Word < 0)
            matches[i - 1].Word = matches[i].Word;
    return matches;
}

} // namespace mironea::speech
