// Speaks full-context labels with the HTS voice: 16-bit mono samples at the voice's own rate.
#include "platform/speech/Synthesizer.h"

#include "platform/speech/Labels.h"
#include "platform/speech/PitchShaping.h"

#include <HTS_engine.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mironea::speech {

namespace {

// Leaves headroom for the resampling to the device's rate.
constexpr double LoudestSample = 0.9 * 32767;
// Index of the log F0 stream among the engine's parameter streams, used both to edit the pitch and
// to read it back.
constexpr std::size_t LogF0Stream = 1;

// "a^b-c+d=e/A:..." names its phoneme between "-" and "+".
std::string PhonemeOf(const std::string& label)
{
    // For "a^b-k+o=c" the phoneme is "k"; a label without "-", or without "+" after it, is
    // returned whole.
    const std::size_t dash = label.find('-');
    const std::size_t plus = label.find('+', dash);
    return dash == std::string::npos || plus == std::string::npos ? label : label.substr(dash + 1, plus - dash - 1);
}

} // namespace

// Keeps HTS_Engine out of the header; the engine is initialized in the constructor and cleared in
// the destructor, whether or not the voice loaded.
struct Synthesizer::Engine {
    HTS_Engine Hts;
};

Synthesizer::Synthesizer(const std::string& voicePath)
    : engine_(std::make_unique<Engine>())
{
    HTS_Engine_initialize(&engine_->Hts);
    // HTS_Engine_load takes non-const char pointers, so the path is copied into a mutable string.
    std::string path = voicePath;
    char* voices[] = {path.data()};
    loaded_ = HTS_Engine_load(&engine_->Hts, voices, 1) == TRUE;
}

Synthesizer::~Synthesizer()
{
    HTS_Engine_clear(&engine_->Hts);
}

int Synthesizer::SamplingRate() const
{
    return loaded_ ? static_cast<int>(HTS_Engine_get_sampling_frequency(&engine_->Hts)) : 0;
}

SynthesisResult Synthesizer::Synthesize(const std::vector<std::string>& labels, double speed, const PitchShaper& shape)
{
    if (!loaded_ || labels.empty())
        return {};
    // The engine also wants mutable char pointers, so the labels are copied; the copies outlive
    // the generation calls.
    std::vector<std::string> lines = labels;
    std::vector<char*> linePointers;
    for (std::string& line : lines)
        linePointers.push_back(line.data());
    HTS_Engine* hts = &engine_->Hts;
    HTS_Engine_set_speed(hts, speed);
    SynthesisResult result;
    // The order is required: pitch can only be shaped after the parameter sequence exists and must
    // be shaped before samples are made, or the waveform would not hear it.
    if (HTS_Engine_generate_state_sequence_from_strings(hts, linePointers.data(), linePointers.size()) == TRUE
        && HTS_Engine_generate_parameter_sequence(hts) == TRUE) {
        if (shape)
            ShapePitch(shape);
        if (HTS_Engine_generate_sample_sequence(hts) == TRUE)
            result = CollectResult(labels);
    }
    // Runs on success and failure alike, releasing this utterance's sequences so the next call
    // starts from a clean engine; the result already holds copies.
    HTS_Engine_refresh(hts);
    return result;
}

SynthesisResult Synthesizer::Speak(const Utterance& utterance, double speed)
{
    return Synthesize(MakeLabels(utterance), speed, [&](std::vector<double>& logF0, const std::vector<int>& frames) {
        ShapeAccentPitch(utterance, frames, logF0);
    });
}

SynthesisResult Synthesizer::Speak(const std::u16string& speechText, double speed)
{
    return Speak(ParseNotation(speechText), speed);
}

// The voice's pitch stream holds values for its voiced frames only, in order.
void Synthesizer::ShapePitch(const PitchShaper& shape)
{
    HTS_Engine* hts = &engine_->Hts;
    // The stream's par rows exist for voiced frames only, while msd_flag has one entry per frame;
    // the voiced counter maps one onto the other.
    HTS_PStream& pitch = hts->pss.pstream[LogF0Stream];
    const std::size_t frameCount = hts->pss.total_frame;
    std::vector<double> logF0(frameCount, std::numeric_limits<double>::quiet_NaN());
    for (std::size_t frame = 0, voiced = 0; frame < frameCount; ++frame)
        if (pitch.msd_flag[frame] == TRUE)
            logF0[frame] = pitch.par[voiced++][0];

    shape(logF0, PhonemeFrames());

    // Written back in the same order through the same flags, so a frame's voicing never changes,
    // whatever the shaper does.
    for (std::size_t frame = 0, voiced = 0; frame < frameCount; ++frame)
        if (pitch.msd_flag[frame] == TRUE)
            pitch.par[voiced++][0] = logF0[frame];
}

SynthesisResult Synthesizer::CollectResult(const std::vector<std::string>& labels)
{
    HTS_Engine* hts = &engine_->Hts;
    SynthesisResult result;
    const std::size_t sampleCount = HTS_Engine_get_nsamples(hts);
    std::vector<double> speech(sampleCount);
    double peak = 0;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        speech[i] = HTS_Engine_get_generated_speech(hts, i);
        peak = std::max(peak, std::fabs(speech[i]));
    }
    // Some loud vowels overshoot 16 bits by as much as twice: such a clip is scaled down whole
    // rather than clipped.
    const double gain = peak > LoudestSample ? LoudestSample / peak : 1.0;
    result.Samples.reserve(sampleCount);
    for (double sample : speech)
        result.Samples.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
    result.FramePeriod = static_cast<int>(HTS_Engine_get_fperiod(hts));
    const std::size_t frameCount = HTS_Engine_get_total_frame(hts);
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        const double logF0 = HTS_Engine_get_generated_parameter(hts, LogF0Stream, frame, 0);
        // Unvoiced frames come back at or below HTS_NODATA and become NaN, which
        // SynthesisResult::IsVoiced reports as unvoiced since NaN never equals itself.
        result.LogF0.push_back(logF0 <= HTS_NODATA ? std::numeric_limits<double>::quiet_NaN() : logF0);
    }
    for (const std::string& label : labels)
        result.Phonemes.push_back(PhonemeOf(label));
    result.PhonemeFrames = PhonemeFrames();
    return result;
}

std::vector<int> Synthesizer::PhonemeFrames()
{
    HTS_Engine* hts = &engine_->Hts;
    std::vector<int> frames;
    // Each phoneme spans the same number of states: with 5, states 0 to 4 sum into the first
    // label's frame count, states 5 to 9 into the second.
    const std::size_t statesPerPhoneme = HTS_Engine_get_nstate(hts);
    const std::size_t stateCount = HTS_Engine_get_total_state(hts);
    for (std::size_t state = 0; state < stateCount; ++state) {
        if (state % statesPerPhoneme == 0)
            frames.push_back(0);
        frames.back() += static_cast<int>(HTS_Engine_get_state_duration(hts, state));
    }
    return frames;
}

} // namespace mironea::speech
