// Speaks full-context labels with the HTS voice: 16-bit mono samples at the voice's own rate.
#pragma once

#include "platform/speech/Notation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mironea::speech {

// Debian's Japanese HTS voice.
inline const std::string DefaultVoicePath = "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice";

struct SynthesisResult {
    std::vector<std::int16_t> Samples; // mono, at the synthesizer's sampling rate
    int FramePeriod = 0; // samples per parameter frame
    std::vector<double> LogF0; // natural log of the pitch in Hz per frame; NaN where unvoiced
    std::vector<std::string> Phonemes; // the phoneme of each label, "sil" and "pau" included
    std::vector<int> PhonemeFrames; // frames spent on each label, in label order

    static bool IsVoiced(double logF0) { return logF0 == logF0; }
};

// Changes the generated pitch (log F0 per frame, NaN where unvoiced; frames per label beside it)
// before the waveform is made. The voicing of a frame stays as it is.
using PitchShaper = std::function<void(std::vector<double>& logF0, const std::vector<int>& phonemeFrames)>;

class Synthesizer {
public:
    // Loads the voice; Loaded() tells whether that worked.
    explicit Synthesizer(const std::string& voicePath = DefaultVoicePath);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    bool Loaded() const { return loaded_; }
    int SamplingRate() const;

    // Speed 1.0 is the voice's normal rate. No labels, no voice or a failed synthesis: empty result.
    SynthesisResult Synthesize(const std::vector<std::string>& labels, double speed = 1.0, const PitchShaper& shape = {});
    // Speaks a parsed text: its labels, and its pitch shaped so that written falls are heard.
    SynthesisResult Speak(const Utterance& utterance, double speed = 1.0);
    // Parses a text in the phonetic notation and speaks it.
    SynthesisResult Speak(const std::u16string& speechText, double speed = 1.0);

private:
    void ShapePitch(const PitchShaper& shape);
    SynthesisResult CollectResult(const std::vector<std::string>& labels);
    std::vector<int> PhonemeFrames();

    struct Engine;
    std::unique_ptr<Engine> engine_;
    bool loaded_ = false;
};

} // namespace mironea::speech
