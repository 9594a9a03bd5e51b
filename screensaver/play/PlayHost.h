// Everything the game needs from outside, as small adapters the host hands over: the window (clock,
// an immediate frame, pending messages), text rendering, the two sound effects and the voice.
// The main window builds them over its textures, writers, channels and speech; tests hand fakes.
#pragma once

#include "screensaver/catalogue/ProverbEntry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mironea::play {

class GameWindow {
public:
    virtual ~GameWindow() = default;

    virtual std::uint32_t Now() = 0;
    // Draws and presents the state as it is now, at once (the frame at a completion, before its speech).
    virtual void PresentFrameNow() = 0;
    // Lets pending window messages (input) be handled once.
    virtual void ProcessMessages() = 0;
};

class TextRendering {
public:
    virtual ~TextRendering() = default;

    // Renders the character of cell row * 9 + column into that cell's texture.
    virtual void RenderCellText(int cellIndex, std::u16string_view ch) = 0;
    // Renders GameState::CollectedLine[0] and [1] with their boxes (an empty line keeps its textures).
    virtual void RenderCollectedLines() = 0;
    // Pixel width of the collected line texture k as last rendered.
    virtual int CollectedLineTextWidth(int k) = 0;
    // Renders GameState::WrittenFormLine[0..2] with their boxes.
    virtual void RenderWrittenFormLines() = 0;
};

enum class Sound {
    BoardStart, // a new board has been set up
    Pickup, // the snail has picked a character up
};

class SoundEffects {
public:
    virtual ~SoundEffects() = default;

    // Plays the sound from its beginning, cutting off what it still plays.
    virtual void RestartSound(Sound sound) = 0;
};

class Voice {
public:
    virtual ~Voice() = default;

    // The board's proverbs that have a speech text, so that they can be synthesized ahead of
    // their completion. The written form tells the voice which words the speech text says.
    virtual void PrepareSpeech(const std::vector<catalogue::ProverbEntry>& proverbs) = 0;
    // Speaks the proverb's speech text and returns when it has been spoken.
    virtual void SpeakSync(const catalogue::ProverbEntry& proverb) = 0;
};

struct PlayHost {
    GameWindow& Window;
    TextRendering& Text;
    SoundEffects& Sounds;
    Voice& Speech;
};

} // namespace mironea::play
