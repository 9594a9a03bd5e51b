// Brings a synthesized clip to the common loudness and trims its silent ends: what the listener hears.
#include "platform/speech/Levelling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

namespace mironea::speech {

namespace {

// At 48000 Hz a window is 480 samples.
constexpr double WindowSeconds = 0.01;
constexpr double FullScale = 32767;

// Power is taken relative to a constant full-scale sample. A mean square of 32767²/100 gives -20
// dB.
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
        // A window of all zeros is minus infinity, so it never counts as active speech or as
        // sound.
        levels.push_back(sum > 0 ? PowerToDb(sum / static_cast<double>(end - start)) : -HUGE_VAL);
    }
    return levels;
}

// levels must not be empty. Powers are averaged, not dB values. For example, windows at -20, -30
// and -50 dB leave out -50, and the mean of 0.01 and 0.001 gives about -22.6 dB.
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

// The peak is kept as int so that the magnitude of -32768 fits.
int Peak(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (std::int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// A raised cosine from 0 at the clip's edge to 1 after `length` samples.
double FadeGain(std::size_t fromEdge, std::size_t length)
{
    // The gain is 0 at the edge and 0.5 halfway through the fade.
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEdge) / static_cast<double>(length));
}

} // namespace

ClipSpan SpokenSpan(const SynthesisResult& result, int samplingRate)
{
    const std::size_t size = result.Samples.size();
    const std::vector<int>& frames = result.PhonemeFrames;
    std::size_t first = 0;
    // Only labels that have a frame count can be placed in time. Leading and trailing "sil" labels
    // are then stripped from both ends.
    std::size_t last = std::min(frames.size(), result.Phonemes.size());
    while (first < last && result.Phonemes[first] == "sil")
        ++first;
    while (last > first && result.Phonemes[last - 1] == "sil")
        --last;
    // The window is at least one sample, even at very low rates.
    const auto window = static_cast<std::size_t>(std::max(1.0, WindowSeconds * samplingRate));
    const std::vector<double> levels = WindowLevels(result.Samples, window);
    if (first == last || levels.empty())
        return {0, size}; // nothing told apart from silence: all of it is kept

    // A label starts at the sum of the frame counts before it times FramePeriod, capped at the
    // clip's end. With frames 30, 12 and 8 and a FramePeriod of 240, label 2 starts at sample
    // 10080.
    auto sampleAt = [&](std::size_t label) {
        const int before = std::accumulate(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(label), 0);
        return std::min(size, static_cast<std::size_t>(before) * static_cast<std::size_t>(result.FramePeriod));
    };
    const std::size_t speechBegin = sampleAt(first);
    const std::size_t speechEnd = sampleAt(last);
    const double level = ActiveLevel(levels);
    auto isSound = [&](double windowLevel) { return windowLevel >= level - SoundRangeDb; };
    // lastSound is one past the last sound window. The loudest window is never below the active
    // level, so both searches find a window.
    const auto firstSound = static_cast<std::size_t>(std::find_if(levels.begin(), levels.end(), isSound) - levels.begin());
    const auto lastSound = static_cast<std::size_t>(levels.rend() - std::find_if(levels.rbegin(), levels.rend(), isSound));
    const auto kept = static_cast<std::size_t>(KeptSilenceSeconds * samplingRate);
    auto before = [&](std::size_t at) { return at > kept ? at - kept : 0; };
    // Begin starts up to kept samples before the first sound window. It is clamped into
    // [speechBegin - kept, speechBegin], so the first phoneme stays whole and at most 0.1 s of
    // silence leads it. End is clamped likewise into [speechEnd, speechEnd + kept].
    return {std::clamp(before(firstSound * window), before(speechBegin), speechBegin),
        std::clamp(std::min(size, lastSound * window + kept), speechEnd, std::min(size, speechEnd + kept))};
}

// The gain is the smaller of the two: the one reaching SpeechLoudnessDb, and the one keeping the
// peak at LoudestLevelledSample. At -30 dB the first is about 2.0. A peak of 20000 caps the gain
// at about 1.46, so 1.46 is used.
std::vector<std::int16_t> LevelledClip(const SynthesisResult& result, int samplingRate)
{
    const ClipSpan span = SpokenSpan(result, samplingRate);
    const std::vector<std::int16_t> samples(result.Samples.begin() + static_cast<std::ptrdiff_t>(span.Begin),
        result.Samples.begin() + static_cast<std::ptrdiff_t>(span.End));
    const int peak = Peak(samples);
    // A silent span returns nothing here, before any level is measured.
    if (peak == 0)
        return {};
    const auto window = static_cast<std::size_t>(std::max(1.0, WindowSeconds * samplingRate));
    const double level = ActiveLevel(WindowLevels(samples, window));
    const double gain = std::min(std::pow(10.0, (SpeechLoudnessDb - level) / 20), LoudestLevelledSample / peak);

    // The fade is capped at half the clip so that the fade-in and fade-out never overlap. 5 ms at
    // 48000 Hz is 240 samples.
    const auto fade = std::min(samples.size() / 2, static_cast<std::size_t>(FadeSeconds * samplingRate));
    std::vector<std::int16_t> clip;
    clip.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // This is the distance to the nearer edge, so the first and last samples are scaled by 0.
        const std::size_t fromEnd = std::min(i, samples.size() - 1 - i);
        const double faded = fromEnd < fade ? FadeGain(fromEnd, fade) : 1.0;
        // Because the gain is capped by the peak and the fade never exceeds 1, the rounded value
        // stays within the int16 range.
        clip.push_back(static_cast<std::int16_t>(std::lround(samples[i] * gain * faded)));
    }
    return clip;
}

} // namespace mironea::speech
