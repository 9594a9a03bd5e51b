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

    void PrepareSpeech(const std::vector<catalogue::ProverbEntry>& proverbs) override
    {
        std::vector<speech::SpokenText> texts;
        for (const catalogue::ProverbEntry& proverb : proverbs)
            texts.push_back(Spoken(proverb));
        speech_->Prepare(texts);
    }
    void SpeakSync(const catalogue::ProverbEntry& proverb) override { speech_->PlaySync(Spoken(proverb)); }
    bool Speaking() const { return speech_->IsPlaying(); }

private:
    static speech::SpokenText Spoken(const catalogue::ProverbEntry& proverb)
    {
        return {proverb.SpeechText, proverb.WrittenForm};
    }

    std::unique_ptr<speech::Speech> speech_;
};

} // namespace mironea::host
