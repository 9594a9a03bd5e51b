// A completed proverb: the written-form lines, the speech, the pause between boards.
#include "screensaver/common/ClockTimes.h"
#include "screensaver/play/Game.h"
#include "screensaver/play/TextLines.h"

namespace mironea::play {

void Game::CompleteProverb(int number)
{
    const catalogue::ProverbEntry& entry = catalogue_.Entry(number);
    state_.ShownWrittenForm = entry.WrittenForm;
    ShowWrittenForm();
    if (!entry.SpeechText.empty())
        host_.Speech.SpeakSync(entry);
    ++state_.CompletedCount;
    state_.ProverbJustCompleted = true;
    state_.WalkEnabled = true;
}

// The clock is read after the speech, so the pause counts from its end.
void Game::FinishBoard()
{
    state_.BoardEndTime = common::TimeStamp(host_.Window.Now());
    state_.WalkEnabled = false;
}

void Game::PauseBlock()
{
    if (state_.BoardEndTime == 0 || !common::IntervalPassed(host_.Window.Now(), state_.BoardEndTime, RestMillis))
        return;
    state_.BoardEndTime = 0;
    state_.ShownWrittenForm.clear();
    StartBoard();
}

void Game::ShowWrittenForm()
{
    CutWrittenForm(state_);
    host_.Text.RenderWrittenFormLines();
    // The frame shown before the speech is a frame like any other: the snail's cycle counts it.
    AdvanceSnailAnimation();
    host_.Window.PresentFrameNow();
}

} // namespace mironea::play
