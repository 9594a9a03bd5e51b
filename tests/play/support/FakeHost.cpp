// A host for the game with a hand-moved clock; it records what the game asked of it.
#include "tests/play/support/FakeHost.h"

namespace mironea::play::testing {

// Records each cell index in the order the game places it, then calls onPlaced so a test can act
// at the moment of placement.
void FakeHost::RenderCellText(int cellIndex, std::u16string_view)
{
    placedCells.push_back(cellIndex);
    if (onPlaced)
        onPlaced(cellIndex);
}

void FakeHost::RenderCollectedLines()
{
    firstLineRenders.push_back(state_.CollectedLine[0]);
}

int FakeHost::CollectedLineTextWidth(int k)
{
    // Every UTF-16 unit is a fixed PixelsPerCharacter wide; a 3-character line measures 15 * 3 =
    // 45 pixels.
    return PixelsPerCharacter * static_cast<int>(state_.CollectedLine[k].size());
}

void FakeHost::PresentFrameNow()
{
    ++presentedFrames;
    // spoken.size() at this point tells how many proverbs had been spoken before this frame was
    // presented.
    presented.push_back(PresentedFrame{state_.Collected, state_.WrittenFormLine, spoken.size()});
}

void FakeHost::PrepareSpeech(const std::vector<catalogue::ProverbEntry>& proverbs)
{
    prepared.clear();
    for (const catalogue::ProverbEntry& proverb : proverbs)
        prepared.push_back(proverb.SpeechText);
}

// Speech takes no real time here. The clock jumps by speechMillis, so the game sees the wait as
// elapsed time.
void FakeHost::SpeakSync(const catalogue::ProverbEntry& proverb)
{
    spoken.push_back(proverb.SpeechText);
    spokenWrittenForms.push_back(proverb.WrittenForm);
    clock += speechMillis;
}

void FakeHost::RestartSound(Sound sound)
{
    sounds.push_back(sound);
    if (onSound)
        onSound(sound);
}

// Resets every record but leaves clock, speechMillis and both callbacks unchanged.
void FakeHost::ClearRecords()
{
    placedCells.clear();
    firstLineRenders.clear();
    spoken.clear();
    spokenWrittenForms.clear();
    prepared.clear();
    sounds.clear();
    writtenFormRenders = 0;
    presentedFrames = 0;
    presented.clear();
    messageRounds = 0;
}

BoardLayout MakeLayout()
{
    BoardLayout layout;
    layout.BoardOrigin = {130, 70};
    layout.LeafWidth = 60;
    layout.LeafHeight = 50;
    layout.CharacterOffset = {17, 10};
    layout.CollectedLineX = {2, 2};
    layout.CollectedLineY = {3, 26};
    return layout;
}

void RunTick(Game& game, FakeHost& host)
{
    // The clock advances before the game runs, so all three blocks see the time at the end of the
    // tick.
    host.clock += TickMillis;
    game.StepBlock();
    game.PauseBlock();
    game.AdvanceFrame();
}

} // namespace mironea::play::testing
