// The main window's speech: proverbs in the phonetic notation, synthesized ahead and spoken synchronously.
#pragma once

#include "platform/speech/SpokenText.h"
#include "platform/speech/Synthesizer.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace mironea::speech {

class SynthesisQueue;

class Speech {
public:
    // Loads the voice for the audio device SDL_mixer has open. Without the voice or the device it
    // says so once on standard error and speaks nothing.
    static std::unique_ptr<Speech> Create(const std::string& voicePath = DefaultVoicePath);
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    bool HasVoice() const { return queue_ != nullptr; }

    // Starts synthesizing a board's texts in the background; the previous board's are dropped.
    // The dictionary that reads the written forms is opened there too, with the first text.
    void Prepare(const std::vector<SpokenText>& texts);
    // Speaks the text on the speech channel and returns once its last sample has been played.
    // Prepare and PlaySync are called from the same thread.
    void PlaySync(const SpokenText& text);
    // True from the start of a playback to its end.
    bool IsPlaying() const { return playing_; }

private:
    explicit Speech(std::unique_ptr<SynthesisQueue> queue);

    void Play(const std::vector<std::uint8_t>& clip);

    std::unique_ptr<SynthesisQueue> queue_;
    std::atomic<bool> playing_ = false;
    bool playFailureReported_ = false;
};

} // namespace mironea::speech
