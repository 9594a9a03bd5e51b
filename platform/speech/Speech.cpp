// The main window's speech: proverbs in the phonetic notation, synthesized ahead and spoken synchronously.
#include "platform/speech/Speech.h"

#include "platform/audio/AudioDevice.h"
#include "platform/speech/DeviceAudio.h"
#include "platform/speech/Levelling.h"
#include "platform/speech/Notation.h"
#include "platform/speech/SynthesisQueue.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace mironea::speech {

namespace {

// Poll interval of the wait in Play, so PlaySync returns within about this many milliseconds after
// the channel falls silent.
constexpr Uint32 PlayingPollMilliseconds = 2;

// Each failure in Create reports once and yields a Speech without a queue, so HasVoice is false
// and Prepare and PlaySync do nothing.
void ReportNoSpeech(const std::string& reason)
{
    std::fprintf(stderr, "Mironea: %s; proverbs will not be spoken.\n", reason.c_str());
}

} // namespace

std::unique_ptr<Speech> Speech::Create(const std::string& voicePath)
{
    // Shared because the render lambda, copied into the queue, keeps using it on the worker thread
    // after Create has returned.
    auto synthesizer = std::make_shared<Synthesizer>(voicePath);
    if (!synthesizer->Loaded()) {
        ReportNoSpeech("the speech voice " + voicePath + " cannot be loaded");
        return std::unique_ptr<Speech>(new Speech(nullptr));
    }
    const std::optional<DeviceFormat> device = OpenDeviceFormat();
    if (!device) {
        ReportNoSpeech("no audio device is open");
        return std::unique_ptr<Speech>(new Speech(nullptr));
    }
    // Runs on the queue's thread only: the dictionary is opened there, off the start-up's path.
    auto render = [synthesizer, device = *device, reader = std::shared_ptr<WordReader>()](
                      const SpokenText& text) mutable {
        // Made on the first render, on the queue's thread; the lambda is mutable so the captured
        // pointer keeps this reader for every later text.
        if (!reader)
            reader = std::make_shared<WordReader>();
        const int rate = synthesizer->SamplingRate();
        const Utterance utterance = ReadSpokenText(text, *reader);
        // Per text: parse with the written form's words where they are found, synthesize with
        // shaped pitch, level, then convert to the one device format captured above.
        return ConvertForDevice(LevelledClip(synthesizer->Speak(utterance), rate), rate, device);
    };
    return std::unique_ptr<Speech>(new Speech(std::make_unique<SynthesisQueue>(render)));
}

Speech::Speech(std::unique_ptr<SynthesisQueue> queue)
    : queue_(std::move(queue))
{
}

Speech::~Speech() = default;

void Speech::Prepare(const std::vector<SpokenText>& texts)
{
    if (queue_)
        queue_->Prepare(texts);
}

void Speech::PlaySync(const SpokenText& text)
{
    // A text with no moras is never handed to the queue, where Take would put it first in line and
    // block on rendering it.
    if (!queue_ || ParseNotation(text.SpeechText).Empty())
        return;
    // Blocks until the clip is rendered; a text not prepared is moved to the front of the queue
    // first.
    const std::shared_ptr<const Clip> clip = queue_->Take(text);
    if (clip && !clip->empty())
        Play(*clip);
}

void Speech::Play(const std::vector<std::uint8_t>& clip)
{
    // The chunk borrows the clip's bytes; the mixer only reads them.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(clip.data()), static_cast<Uint32>(clip.size()));
    if (chunk == nullptr)
        return;
    playing_ = true;
    constexpr int channel = audio::AudioDevice::SpeechChannel;
    // Mix_PlayChannel returns the channel it started on, or -1 when it fails.
    if (Mix_PlayChannel(channel, chunk, 0) == channel) {
        while (Mix_Playing(channel) != 0)
            SDL_Delay(PlayingPollMilliseconds);
    } else if (!playFailureReported_) {
        // Only the first failure is written out; later ones skip playback silently.
        playFailureReported_ = true;
        std::fprintf(stderr, "Mironea: speech cannot be played: %s\n", Mix_GetError());
    }
    playing_ = false;
    // Freed only after the wait, since the chunk reads the clip's bytes for as long as the channel
    // plays.
    Mix_FreeChunk(chunk);
}

} // namespace mironea::speech
