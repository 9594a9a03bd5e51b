// How fast proverbs are synthesized, and how soon PlaySync hands prepared speech to the mixer.
#include "platform/audio/AudioDevice.h"
#include "platform/speech/Levelling.h"
#include "platform/speech/Speech.h"
#include "platform/speech/SpokenText.h"
#include "platform/speech/Synthesizer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using mironea::speech::Speech;
using mironea::speech::SpokenText;
using mironea::speech::Synthesizer;
using mironea::speech::WordReader;
using Clock = std::chrono::steady_clock;

const std::u16string Proverbs[] = {
    u"おに'に/かな'ぼー",
    u"たび'わみちずれ、よ'わなさけ",
    u"おおお'とこ、そ'うみに/ちえ'が/まわりか'ね",
    u"あ'おわ/あ'いより/い'でて、あ'いより/あ'おし",
};

const SpokenText WrittenProverbs[] = {
    {u"おに'に/かな'ぼー", u"鬼に金棒"},
    {u"たび'わみちずれ、よ'わなさけ", u"旅は道連れ世は情け"},
    {u"おおお'とこ、そ'うみに/ちえ'が/まわりか'ね", u"大男総身に知恵が回りかね"},
    {u"あ'おわ/あ'いより/い'でて、あ'いより/あ'おし", u"青は藍より出でて藍より青し"},
};

// Synthesis time as a fraction of the spoken length (RealTimeFactor below 1: faster than speech),
// levelling and trimming included: the clip as it is played.
void BM_SynthesisRealTimeFactor(benchmark::State& state)
{
    static Synthesizer synthesizer;
    if (!synthesizer.Loaded()) {
        state.SkipWithError("the HTS voice is not installed");
        return;
    }
    const std::u16string& text = Proverbs[state.range(0)];
    double spokenSeconds = 0;
    for (auto _ : state) {
        const auto clip = mironea::speech::LevelledClip(synthesizer.Speak(text), synthesizer.SamplingRate());
        spokenSeconds = static_cast<double>(clip.size()) / synthesizer.SamplingRate();
        benchmark::DoNotOptimize(clip.data());
    }
    state.counters["SpokenSeconds"] = spokenSeconds;
    state.counters["RealTimeFactor"] = benchmark::Counter(
        spokenSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SynthesisRealTimeFactor)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

// Opening the dictionary: done once, on the synthesis thread with the first clip.
void BM_OpenDictionary(benchmark::State& state)
{
    for (auto _ : state) {
        WordReader reader;
        if (!reader.Loaded()) {
            state.SkipWithError("no MeCab dictionary is installed");
            return;
        }
        benchmark::DoNotOptimize(&reader);
    }
}
BENCHMARK(BM_OpenDictionary)->Unit(benchmark::kMillisecond);

// Reading one proverb's written form and lining its words up with the speech text: what each
// clip adds to its synthesis.
void BM_ReadWrittenForm(benchmark::State& state)
{
    static WordReader reader;
    if (!reader.Loaded()) {
        state.SkipWithError("no MeCab dictionary is installed");
        return;
    }
    const SpokenText& text = WrittenProverbs[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(mironea::speech::ReadSpokenText(text, reader));
}
BENCHMARK(BM_ReadWrittenForm)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// From the call of PlaySync to the speech channel playing, with the text prepared beforehand.
void BM_PlaySyncToFirstSample(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        state.SkipWithError("no audio device");
        return;
    }
    {
        const auto speech = Speech::Create();
        const std::u16string text = u"あ'";
        speech->Prepare({{text}});
        speech->PlaySync({text}); // waits for the preparation once
        for (auto _ : state) {
            std::atomic<Clock::time_point> playingSince{};
            std::thread watcher([&] {
                while (Mix_Playing(mironea::audio::AudioDevice::SpeechChannel) == 0)
                    std::this_thread::yield();
                playingSince = Clock::now();
            });
            const auto start = Clock::now();
            speech->PlaySync({text});
            watcher.join();
            state.SetIterationTime(std::chrono::duration<double>(playingSince.load() - start).count());
        }
    }
    Mix_CloseAudio();
    SDL_Quit();
}
BENCHMARK(BM_PlaySyncToFirstSample)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
