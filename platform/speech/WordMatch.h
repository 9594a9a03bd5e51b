// Lines the moras of a speech text up with the pronunciations of its written form's words.
#pragma once

#include "platform/speech/KanaTable.h"
#include "platform/speech/WordReader.h"

#include <optional>
#include <vector>

namespace mironea::speech {

// What the words tell about one mora of the speech text.
struct MoraWord {
    int Word = -1; // index among the words; -1 when no word lines up with any mora
    // Where the mora lines up with a mora of the same sound: whether it is the second half of a
    // long vowel in the word's own pronunciation. Nothing where the two part. The dictionaries
    // mark a long vowel of the o and u rows ("ー"), never one of the e row: "い" after a mora of
    // the e row is long when both lie in one word written in one script, all kanji ("先生",
    // "芸") or all kana ("きれい"); not across words, nor where the written word changes script
    // between them ("立て板": て is kana, い is in the kanji 板).
    std::optional<bool> LongVowel;
};

// One entry per mora of `spelt`, the speech text's moras as written (kana and "ー", no vowel read
// as long). The alignment is the one of fewest differences; nothing when fewer than three in four
// of the text's moras find their sound in the words, as when the written form says something else.
std::optional<std::vector<MoraWord>> MatchWords(const std::vector<Mora>& spelt, const std::vector<Word>& words);

} // namespace mironea::speech
