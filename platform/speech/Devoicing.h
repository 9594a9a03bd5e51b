// Which high vowels are whispered: "し" and "す" and the like between voiceless consonants.
#pragma once

#include "platform/speech/Notation.h"

#include <vector>

namespace mironea::speech {

// One flag per mora of the breath group, in order across its phrases. The vowel "i" or "u" of a
// mora is devoiced when its consonant is voiceless and so is the next mora's (not two of the same
// hiss, "s" before "s" or "h" before "h"), or when it is the final "す" of "ます" or "です". Never
// on an accented mora, never on two moras in a row, never across a pause.
std::vector<bool> DevoicedMoras(const BreathGroup& group);

} // namespace mironea::speech
