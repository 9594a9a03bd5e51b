// A host for the game with a hand-moved clock; it records what the game asked of it.
#pragma once

#include "screensaver/play/Game.h"
#include "screensaver/play/PlayHost.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace mironea::play::testing {

constexpr int PixelsPerCharacter = 15;
constexpr int TickMillis = 25;

class FakeHost : public GameWindow, public TextRendering, public SoundEffects, public Voice {
public:
    explicit FakeHost(const GameState& state)
        : state_(state)
    {
    }

    std::uint32_t Now() override { return clock; }
    void RenderCellText(int cellIndex, std::u16string_view ch) override;
    void RenderCollectedLines() override;
    int CollectedLineTextWidth(int k) override;
    void RenderWrittenFormLines() override { ++writtenFormRenders; }
    void PresentFrameNow() override;
    void PrepareSpeech(const std::vector<catalogue::ProverbEntry>& proverbs) override;
    void SpeakSync(const catalogue::ProverbEntry& proverb) override;
    void RestartSound(Sound sound) override;
    void ProcessMessages() override { ++messageRounds; }

    void ClearRecords();
    // What the game is handed: this one fake for all of it.
    PlayHost Adapters() { return {*this, *this, *this, *this}; }

    std::uint32_t clock = 0;
    int speechMillis = 0; // how long SpeakSync keeps the game waiting
    std::function<void(int cellIndex)> onPlaced;
    std::function<void(Sound sound)> onSound;

    std::vector<int> placedCells;
    std::vector<std::u16string> firstLineRenders;
    std::vector<std::u16string> spoken; // speech texts
    std::vector<std::u16string> spokenWrittenForms; // the written forms handed beside them
    std::vector<std::u16string> prepared; // speech texts
    std::vector<Sound> sounds;
    int writtenFormRenders = 0;
    int presentedFrames = 0;
    // What the frame presented at once showed: the collected text and the written form, and how
    // many proverbs had been spoken by then.
    struct PresentedFrame {
        std::u16string collected;
        std::array<std::u16string, 3> writtenForm;
        std::size_t spokenBefore;
    };
    std::vector<PresentedFrame> presented;
    int messageRounds = 0;

private:
    const GameState& state_;
};

// The host's geometry: 60 x 50 leaves centred on the scene from y = 70, characters 17 and 10 pixels
// into their leaves, collected lines at y = 3 and y = 26.
BoardLayout MakeLayout();

// One 25 ms tick as the host runs it: step block, pause block, then what moves once per frame.
void RunTick(Game& game, FakeHost& host);

} // namespace mironea::play::testing
