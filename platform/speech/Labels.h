// Turns a parsed speech text into the full-context labels that the HTS voice was trained on.
#pragma once

#include "platform/speech/Notation.h"

#include <string>
#include <vector>

namespace mironea::speech {

// One label per phoneme, silence ("sil") at both ends and "pau" between breath groups, in the
// layout p1^p2-p3+p4=p5/A:../B:../C:../D:../E:../F:../G:../H:../I:../J:../K:.. without timing.
// The word fields B, C and D carry the part of speech and conjugation of the words the moras
// belong to (Mora::Word), "xx" where that is not known; a devoiced vowel is written "I" or "U".
// An empty utterance has no labels.
std::vector<std::string> MakeLabels(const Utterance& utterance);

// The index among MakeLabels' labels of each mora's vowel, moras in utterance order.
std::vector<int> VowelLabels(const Utterance& utterance);

} // namespace mironea::speech
