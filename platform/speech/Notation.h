// Reads the phonetic notation of a speech text: kana, accent marks, phrase breaks and pauses.
#pragma once

#include "platform/speech/KanaTable.h"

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

struct Utterance {
    std::vector<BreathGroup> BreathGroups;

    bool Empty() const { return BreathGroups.empty(); }
    int PhraseCount() const;
    int MoraCount() const;
};

// Kana (hiragana or katakana) spell moras; "'" follows the accented mora; "/" separates accent
// phrases; "、" is a pause and "。" a sentence end; "ー" lengthens the vowel before it; "？" or
// "?" makes the phrase before it a question. Anything else is skipped, as are empty phrases.
Utterance ParseNotation(const std::u16string& text);

} // namespace mironea::speech
