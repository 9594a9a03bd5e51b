// A completed proverb: the collected and written-form lines, the speech, the pause between boards.
#include "screensaver/play/Game.h"
#include "screensaver/play/GameClock.h"

namespace mironea::play {

namespace {

constexpr int PauseBetweenBoards = 3000;

} // namespace

void Game::CompleteProverb(int number)
{
    const ProverbEntry& entry = catalogue_.Entry(number);
    state_.ShownWrittenForm = entry.WrittenForm;
    ShowWrittenForm();
    if (!entry.SpeechText.empty())
        host_.SpeakSync(entry.SpeechText);
    ++state_.CompletedCount;
    state_.ProverbJustCompleted = true;
    state_.WalkEnabled = true;
}

// The clock is read after the speech, so the pause counts from its end.
void Game::FinishBoard()
{
    state_.BoardEndTime = TimeStamp(host_.Now());
    state_.WalkEnabled = false;
}

void Game::PauseBlock()
{
    if (state_.BoardEndTime == 0 || !IntervalPassed(host_.Now(), state_.BoardEndTime, PauseBetweenBoards))
        return;
    state_.BoardEndTime = 0;
    state_.ShownWrittenForm.clear();
    StartBoard();
}

void Game::LayoutCollectedLines()
{
    const std::u16string& collected = state_.Collected;
    state_.CollectedLine[0] = collected.substr(0, CollectedLineLength);
    state_.CollectedLine[1] = collected.size() > CollectedLineLength ? collected.substr(CollectedLineLength) : u"";
    host_.RenderCollectedLines();
}

void Game::ShowWrittenForm()
{
    const std::u16string& text = state_.ShownWrittenForm;
    for (std::size_t line = 0; line < state_.WrittenFormLine.size(); ++line) {
        const std::size_t start = line * WrittenFormLineLength;
        state_.WrittenFormLine[line] = start < text.size() ? text.substr(start, WrittenFormLineLength) : u"";
    }
    host_.RenderWrittenFormLines();
    host_.PresentFrameNow();
}

} // namespace mironea::play
