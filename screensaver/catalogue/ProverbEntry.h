// One proverb as the game holds it: what lies on the board, what is shown, what is spoken.
#pragma once

#include <string>

namespace mironea::catalogue {

struct ProverbEntry {
    std::u16string Reading; // hiragana, one character per board cell
    std::u16string WrittenForm; // shown when the proverb is complete, at most 60 characters
    std::u16string SpeechText; // the synthesizer's notation; may be empty for added entries
};

} // namespace mironea::catalogue
