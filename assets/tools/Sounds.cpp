// Additive synthesis of the three sound effects; every one ends in silence and starts without a click.
#include "assets/tools/Sounds.h"

#include "assets/tools/WavFile.h"

#include <algorithm>
#include <cmath>

namespace mironea::assets {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float PeakLevel = 0.5f; // about -6 dBFS

struct Partial {
    float Ratio;
    float Level;
    float Decay; // seconds for the partial to fall to 1/e
};

std::vector<float> Silence(float seconds)
{
    return std::vector<float>(static_cast<std::size_t>(seconds * SampleRate), 0.0f);
}

// A struck note: partials that die away on their own, the higher ones sooner.
void AddNote(std::vector<float>& out, float start, float frequency, float level, const std::vector<Partial>& partials,
    float attack)
{
    const auto first = static_cast<std::size_t>(start * SampleRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) / SampleRate;
        const float rise = t < attack ? 0.5f - 0.5f * std::cos(Pi * t / attack) : 1.0f;
        float sum = 0;
        for (const Partial& p : partials)
            sum += p.Level * std::exp(-t / p.Decay) * std::sin(2 * Pi * frequency * p.Ratio * t);
        out[i] += level * rise * sum;
    }
}

// Raised-cosine ramps at both ends, then the loudest sample is set to the common peak level.
std::vector<float> Finished(std::vector<float> samples, float fadeIn, float fadeOut)
{
    const auto inCount = static_cast<std::size_t>(fadeIn * SampleRate);
    const auto outCount = static_cast<std::size_t>(fadeOut * SampleRate);
    for (std::size_t i = 0; i < inCount; ++i)
        samples[i] *= 0.5f - 0.5f * std::cos(Pi * i / inCount);
    for (std::size_t i = 0; i < outCount; ++i)
        samples[samples.size() - 1 - i] *= 0.5f - 0.5f * std::cos(Pi * i / outCount);
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float& s : samples)
            s *= PeakLevel / peak;
    return samples;
}

float Note(int semitonesFromA4)
{
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

const std::vector<Partial> Bell
    = {{1.0f, 1.0f, 0.20f}, {2.0f, 0.35f, 0.12f}, {3.01f, 0.18f, 0.08f}, {4.17f, 0.10f, 0.05f}, {5.43f, 0.05f, 0.035f}};

const std::vector<Partial> Horn = {{1.0f, 1.0f, 0.9f}, {2.0f, 0.45f, 0.6f}, {3.0f, 0.22f, 0.45f}, {4.0f, 0.10f, 0.3f}};

} // namespace

std::vector<float> BoardStartChime()
{
    std::vector<float> out = Silence(0.6f);
    AddNote(out, 0.00f, Note(15), 0.9f, Bell, 0.004f); // C6
    AddNote(out, 0.09f, Note(22), 0.8f, Bell, 0.004f); // G6
    AddNote(out, 0.18f, Note(27), 0.5f, Bell, 0.004f); // C7
    return Finished(out, 0.003f, 0.12f);
}

std::vector<float> PickUpSound()
{
    std::vector<float> out = Silence(0.15f);
    // A short upward glide: the character lifts off the leaf.
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        const float frequency = 560.0f + 700.0f * (1.0f - std::exp(-t / 0.03f));
        phase += 2 * Pi * frequency / SampleRate;
        const float envelope = std::exp(-t / 0.035f);
        out[i] = envelope * (std::sin(phase) + 0.2f * std::sin(2 * phase));
    }
    return Finished(out, 0.006f, 0.05f);
}

std::vector<float> CompletionFanfare()
{
    std::vector<float> out = Silence(1.2f);
    const int arpeggio[] = {3, 7, 10, 15}; // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        AddNote(out, 0.11f * i, Note(arpeggio[i]), 0.55f, Horn, 0.012f);
        AddNote(out, 0.11f * i, Note(arpeggio[i] + 12), 0.15f, Bell, 0.004f);
    }
    for (int chord : {15, 19, 22}) // C6 E6 G6, held while it fades
        AddNote(out, 0.46f, Note(chord), 0.45f, Horn, 0.02f);
    AddNote(out, 0.46f, Note(27), 0.25f, Bell, 0.004f);
    return Finished(out, 0.004f, 0.35f);
}

} // namespace mironea::assets
