// Brings a synthesized clip to the common loudness and trims its silent ends: what the listener hears.
#include "platform/speech/Levelling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mironea::speech {

namespace {

constexpr double WindowSeconds = 0.01;
constexpr double FullScale = 32767;

double PowerToDb(double power)
{
    return 10 * std::log10(power / (FullScale * FullScale));
}

// The level in dB of each 10 ms window; a last, shorter window counts too.
std::vector<double> WindowLevels(const std::vector<std::int16_t>& samples, std::size_t window)
{
    std::vector<double> levels;
    for (std::size_t start = 0; start < samples.size(); start += window) {
        const std::size_t end = std::min(start + window, samples.size());
        double sum = 0;
        for (std::size_t i = start; i < end; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        levels.push_back(sum > 0 ? PowerToDb(sum / static_cast<double>(end - start)) : -HUGE_VAL);
    }
    return levels;
}

double ActiveLevel(const std::vector<double>& levels)
{
    const double loudest = *std::max_element(levels.begin(), levels.end());
    double power = 0;
    int active = 0;
    for (double level : levels) {
        if (level >= loudest - ActiveRangeDb) {
            power += std::pow(10.0, level / 10);
            ++active;
        }
    }
    return 10 * std::log10(power / active);
}

int Peak(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (std::int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

} // namespace

std::vector<std::int16_t> LevelledClip(const SynthesisResult& result, int samplingRate)
{
    const std::vector<std::int16_t>& samples = result.Samples;
    const int peak = Peak(samples);
    if (peak == 0)
        return {};
    const auto window = static_cast<std::size_t>(std::max(1.0, WindowSeconds * samplingRate));
    const std::vector<double> levels = WindowLevels(samples, window);
    const double level = ActiveLevel(levels);
    const double gain = std::min(std::pow(10.0, (SpeechLoudnessDb - level) / 20), LoudestLevelledSample / peak);

    auto isSound = [&](double windowLevel) { return windowLevel >= level - SoundRangeDb; };
    const auto first = static_cast<std::size_t>(std::find_if(levels.begin(), levels.end(), isSound) - levels.begin());
    const auto last = static_cast<std::size_t>(levels.rend() - std::find_if(levels.rbegin(), levels.rend(), isSound));
    const auto kept = static_cast<std::size_t>(KeptSilenceSeconds * samplingRate);
    const std::size_t begin = first * window > kept ? first * window - kept : 0;
    const std::size_t end = std::min(last * window + kept, samples.size());

    std::vector<std::int16_t> clip;
    clip.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i)
        clip.push_back(static_cast<std::int16_t>(std::lround(samples[i] * gain)));
    return clip;
}

} // namespace mironea::speech
