// Brings a synthesized clip to the common loudness and trims its silent ends: what the listener hears.
#pragma once

#include "platform/speech/Synthesizer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mironea::speech {

// Every clip is brought to this active speech level, in dB relative to full scale: the mean
// power of its 10 ms windows that are within ActiveRangeDb of the loudest one, so that pauses
// and silent ends do not count.
inline constexpr double SpeechLoudnessDb = -24.0;
inline constexpr double ActiveRangeDb = 25.0;
// The highest sample a levelled clip may hold (1 dB below full scale, headroom for the
// resampling to the device's rate). A clip whose peaks would pass it is made quieter instead;
// the voice's peaks stand at most 22 dB above its speech level, so none of the built-in
// proverbs is.
inline constexpr double LoudestLevelledSample = 0.89 * 32767;
// Silence kept before the first and after the last sound: a window within SoundRangeDb of the
// speech level. Every phoneme between the labels' "sil" at either end is kept whole, however
// quiet (a whispered first mora, a fading last vowel); so at most KeptSilenceSeconds of the
// silences before and after them is kept, and at most that much beyond the sound where the first
// or last phoneme starts or ends quietly itself (the closure of a "t").
inline constexpr double KeptSilenceSeconds = 0.1;
inline constexpr double SoundRangeDb = 20.0;
// The first and last samples fade in and out over this time, so no clip starts or stops on a step.
inline constexpr double FadeSeconds = 0.005;

// The part of the synthesized samples that a clip keeps: [Begin, End).
struct ClipSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// Every phoneme between the leading and trailing silences, and silence as said above.
ClipSpan SpokenSpan(const SynthesisResult& result, int samplingRate);

// The spoken span of the result's samples levelled to SpeechLoudnessDb without clipping, faded in
// and out. Empty when the clip is empty or silent.
std::vector<std::int16_t> LevelledClip(const SynthesisResult& result, int samplingRate);

} // namespace mironea::speech
