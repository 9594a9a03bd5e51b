// A game host whose clock advances one tick per reading and whose rendering, sound and speech do nothing.
#pragma once

#include "screensaver/play/PlayHost.h"

namespace mironea::bench {

class QuietHost : public play::GameWindow, public play::TextRendering, public play::SoundEffects, public play::Voice {
public:
    std::uint32_t Now() override { return clock += 25; }
    void PresentFrameNow() override { }
    void ProcessMessages() override { }
    void RenderCellText(int, std::u16string_view) override { }
    void RenderCollectedLines() override { }
    int CollectedLineTextWidth(int) override { return 0; }
    void RenderWrittenFormLines() override { }
    void RestartSound(play::Sound) override { }
    void PrepareSpeech(const std::vector<catalogue::ProverbEntry>&) override { }
    void SpeakSync(const catalogue::ProverbEntry&) override { }

    play::PlayHost Adapters() { return {*this, *this, *this, *this}; }

    std::uint32_t clock = 1;
};

} // namespace mironea::bench
