// Speaks full-context labels with the HTS voice: 16-bit mono samples at the voice's own rate.
#include "platform/speech/Synthesizer.h"

#include "platform/speech/Labels.h"

#include <HTS_engine.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace mironea::speech {

namespace {

// Leaves headroom for the resampling to the device's rate.
constexpr double LoudestSample = 0.9 * 32767;

} // namespace

struct Synthesizer::Engine {
    HTS_Engine Hts;
};

Synthesizer::Synthesizer(const std::string& voicePath)
    : engine_(std::make_unique<Engine>())
{
    HTS_Engine_initialize(&engine_->Hts);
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

SynthesisResult Synthesizer::Synthesize(const std::vector<std::string>& labels, double speed)
{
    if (!loaded_ || labels.empty())
        return {};
    std::vector<std::string> lines = labels;
    std::vector<char*> linePointers;
    for (std::string& line : lines)
        linePointers.push_back(line.data());
    HTS_Engine_set_speed(&engine_->Hts, speed);
    SynthesisResult result;
    if (HTS_Engine_synthesize_from_strings(&engine_->Hts, linePointers.data(), linePointers.size()) == TRUE)
        result = CollectResult();
    HTS_Engine_refresh(&engine_->Hts);
    return result;
}

SynthesisResult Synthesizer::Speak(const std::u16string& speechText, double speed)
{
    return Synthesize(MakeLabels(ParseNotation(speechText)), speed);
}

SynthesisResult Synthesizer::CollectResult()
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
        const double logF0 = HTS_Engine_get_generated_parameter(hts, 1, frame, 0);
        result.LogF0.push_back(logF0 <= HTS_NODATA ? std::numeric_limits<double>::quiet_NaN() : logF0);
    }
    const std::size_t statesPerPhoneme = HTS_Engine_get_nstate(hts);
    const std::size_t stateCount = HTS_Engine_get_total_state(hts);
    for (std::size_t state = 0; state < stateCount; ++state) {
        if (state % statesPerPhoneme == 0)
            result.PhonemeFrames.push_back(0);
        result.PhonemeFrames.back() += static_cast<int>(HTS_Engine_get_state_duration(hts, state));
    }
    return result;
}

} // namespace mironea::speech
