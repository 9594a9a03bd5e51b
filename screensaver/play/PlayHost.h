// Everything the game needs from outside: the clock, text rendering, the frame, sound, speech.
// The host (the main window) implements it; tests implement it with fakes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mironea::play {

class PlayHost {
public:
    virtual ~PlayHost() = default;

    virtual std::uint32_t Now() = 0;

    // Renders the character of cell row * 9 + column into that cell's texture.
    virtual void RenderCellText(int cellIndex, std::u16string_view ch) = 0;
    // Renders GameState::CollectedLine[0] and [1] with their boxes (an empty line keeps its textures).
    virtual void RenderCollectedLines() = 0;
    // Pixel width of the collected line texture k as last rendered.
    virtual int CollectedLineTextWidth(int k) = 0;
    // Renders GameState::WrittenFormLine[0..2] with their boxes.
    virtual void RenderWrittenFormLines() = 0;
    // Draws and presents the state as it is now, at once (the frame at a completion, before its speech).
    virtual void PresentFrameNow() = 0;

    // The board's speech texts, so that they can be synthesized ahead of their completion.
    virtual void PrepareSpeech(const std::vector<std::u16string>& speechTexts) = 0;
    // Speaks the speech text and returns when it has been spoken.
    virtual void SpeakSync(const std::u16string& speechText) = 0;
    // Plays sound channel 0 (board start) or 1 (pickup) from its beginning.
    virtual void RestartSound(int channel) = 0;
    // Lets pending window messages (input) be handled once.
    virtual void ProcessMessages() = 0;
};

} // namespace mironea::play
