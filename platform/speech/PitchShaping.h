// Shapes the voice's pitch so that every written accent is heard to fall and statements do not rise.
#pragma once

#include "platform/speech/Notation.h"

#include <vector>

namespace mironea::speech {

// The voice alone lets some falls fade to a fraction of a semitone and lifts many final vowels
// like a question's. After shaping, the pitch of a marked mora (or, when that mora has no voice,
// of the voiced one before it in its phrase) stands at least AccentFallSemitones above the next
// voiced mora of its breath group, and the last voiced vowel of a statement's breath group rises
// at most FinalRiseSemitones above its own start.
inline constexpr double AccentFallSemitones = 2.0;
inline constexpr double FinalRiseSemitones = 0.5;

// logF0 holds the natural log of the pitch per frame (NaN where unvoiced), phonemeFrames the
// frames of each of the utterance's labels (MakeLabels).
void ShapeAccentPitch(const Utterance& utterance, const std::vector<int>& phonemeFrames, std::vector<double>& logF0);

} // namespace mironea::speech
