// The voice that speaks completed proverbs: the speech synthesizer, which the window also asks
// whether it is speaking before it closes.
#pragma once

#include "platform/speech/Speech.h"
#include "screensaver/play/PlayHost.h"

#include <memory>

namespace mironea::host {

class SpeechVoice final : public play::Voice {
public:
    // Without a voice or an audio device it says so once and speaks nothing.
    SpeechVoice()
        : speech_(speech::Speech::Create())
    {
    }

    void PrepareSpeech(const std::vector<std::u16string>& speechTexts) override { speech_->Prepare(speechTexts); }
    void SpeakSync(const std::u16string& speechText) override { speech_->PlaySync(speechText); }
    bool Speaking() const { return speech_->IsPlaying(); }

private:
    std::unique_ptr<speech::Speech> speech_;
};

} // namespace mironea::host
