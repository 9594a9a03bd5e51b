// How each kana, alone or joined with the small kana after it, is pronounced: one mora's phonemes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mironea::speech {

// One mora as the voice knows it: an optional consonant and a vowel, or the mora "N" or "cl" alone.
struct Mora {
    std::string Consonant; // empty for a bare vowel, "N" and "cl"
    std::string Vowel; // a, i, u, e, o, N or cl
    bool IsLongVowelTail = false; // the second half of a long vowel: it holds the vowel before it
    int Word = -1; // the word it belongs to, an index into Utterance::Words; -1: not known

    bool HasVowelSound() const { return Vowel.size() == 1 && Vowel != "N"; }
    bool operator==(const Mora&) const = default;
};

// Katakana become their hiragana twins; everything else is returned unchanged.
char16_t ToHiragana(char16_t ch);

// The mora spelt by the first one or two kana of text (hiragana or katakana), and how many
// characters it took; nothing when text does not start with a kana.
struct KanaMatch {
    Mora Sound;
    std::size_t Length = 0;
};
std::optional<KanaMatch> MatchKana(std::u16string_view text);

} // namespace mironea::speech
