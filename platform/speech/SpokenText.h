// A speech text together with the written form whose words it speaks.
#pragma once

#include "platform/speech/Notation.h"
#include "platform/speech/WordReader.h"

#include <compare>
#include <string>

namespace mironea::speech {

struct SpokenText {
    std::u16string SpeechText; // in the phonetic notation
    std::u16string WrittenForm; // kanji and kana; may be empty

    auto operator<=>(const SpokenText&) const = default;
};

// The speech text parsed with the written form's words where the reader finds them all (long
// vowels as the words have them), else by the kana alone.
Utterance ReadSpokenText(const SpokenText& text, WordReader& reader);

} // namespace mironea::speech
