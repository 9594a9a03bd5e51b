// Reads the phonetic notation of a speech text: kana, accent marks, phrase breaks and pauses.
#pragma once

#include "platform/speech/KanaTable.h"
#include "platform/speech/WordReader.h"

#include <string>
#include <vector>

namespace mironea::speech {

// Words spoken under one pitch contour; the pitch falls after mora Accent (1-based), 0: no fall.
struct AccentPhrase {
    std::vector<Mora> Moras;
    int Accent = 0;
    bool IsQuestion = false;

    int MoraCount() const { return static_cast<int>(Moras.size()); }
};

// Accent phrases spoken in one breath, between pauses.
struct BreathGroup {
    std::vector<AccentPhrase> Phrases;

    int MoraCount() const;
};

// A character of a speech text that the parser passed over, and why.
enum class SkipReason {
    NotInNotation, // no kana and no sign of the notation
    NoMoraToAccent, // "'" at the start of a phrase, or a second one in the same phrase
    NoVowelToLengthen, // "ー" at the start of a phrase or after "ん" or "っ"
};

struct SkippedCharacter {
    std::size_t Position = 0; // index in the text, in UTF-16 units
    char16_t Character = 0;
    SkipReason Reason = SkipReason::NotInNotation;
};

struct Utterance {
    std::vector<BreathGroup> BreathGroups;
    std::vector<SkippedCharacter> Skipped;
    std::vector<Word> Words; // of the written form, when it was read; Mora::Word points here

    bool Empty() const { return BreathGroups.empty(); }
    int PhraseCount() const;
    int MoraCount() const;
};

// The notation of a speech text:
// - Kana, hiragana or katakana, spell the moras; a small kana joins the kana before it ("しょ",
//   "ふぁ"). Write kana as pronounced: the particle "は" as "わ", "へ" as "え", "づ" as "ず".
// - "'" (ASCII apostrophe) follows the accented mora, the last high one before the pitch falls;
//   a phrase without it is flat. One per phrase: a second one is skipped.
// - "/" separates accent phrases; "、" is a short pause and "。" the end of a sentence.
// - "？" or "?" makes the phrase before it a question (rising) and ends the sentence.
// - "ー" lengthens the vowel before it.
// - Inside one accent phrase, "う" after a mora of the o or u row and "い" after a mora of the e
//   row may be a long vowel ("しょうじ" is "しょーじ", "せい" is "せー") or two vowels of two words
//   ("こうた" of "小唄" is ko-u-ta). Without the written form this is read as a long vowel, as
//   Japanese readers of kana do. "+" (or "＋") between two kana keeps them apart without starting
//   a new phrase: "おも+う" is o-mo-u. "/", "、" and "。" keep them apart as well.
// - Anything else (kanji, latin letters, blanks, other signs) is skipped, and listed in Skipped.
Utterance ParseNotation(const std::u16string& text);

// The same, with the words of the text's written form (WordReader): such a vowel is long only
// where the word's own pronunciation has a long vowel ("障子" ショージ, but "小唄" コウタ). Where
// the words do not line up with the text, the kana rule above decides. Each mora knows its word.
Utterance ParseNotation(const std::u16string& text, const std::vector<Word>& words);

} // namespace mironea::speech
