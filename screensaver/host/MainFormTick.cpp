#include "screensaver/host/MainForm.h"

#include "platform/clock/Clock.h"
#include "screensaver/common/ClockTimes.h"
#include "screensaver/settings/MusicSettingsReader.h"

namespace mironea::host {

// At most one tick per 25 ms; each block reads the clock afresh.
void TMRNMainForm::ApplicationEvents1Idle()
{
    if (!common::IntervalPassed(clock::NowMs(), LastTickTime, TickInterval))
        return;
    LastTickTime = clock::NowMs();
    if (tickTrace_)
        tickTrace_->TickStarted();
    KeepInputLocked();
    display_->FollowHost();

    // Without a sound output no music is chosen, so no title is shown for music that is not heard.
    if (music_->MusicSetUpDue(StartTime))
        music_->MusicSetUp(audio_->IsOpen() ? settings::ReadMusicSettings(userDataFolder_) : settings::MusicSettings{});
    music_->MusicWatch();
    game_->StepBlock();
    game_->PauseBlock();
    if (CloseRequested && !SpeechPlaying())
        Close();
    if (closed_)
        return;
    const bool flying = CharacterFlying();
    const int presentedBefore = framesPresented_;
    ProcessMessages();
    game_->AdvanceFrame();
    RenderFrame();
    if (tickTrace_)
        tickTrace_->TickEnded(flying, framesPresented_ != presentedBefore);
}

bool TMRNMainForm::CharacterFlying() const
{
    for (const auto& row : state_.Flights)
        for (const play::TFlight& flight : row)
            if (flight.Flying)
                return true;
    return false;
}

std::uint32_t TMRNMainForm::MillisecondsToNextTick() const
{
    std::uint32_t elapsed = clock::NowMs() - LastTickTime;
    return elapsed >= TickInterval ? 0 : TickInterval - elapsed;
}

// A frame equal to the last one presented is neither drawn nor presented again.
void TMRNMainForm::RenderFrame()
{
    composer_.ComposeFrame(state_, layout_, *textures_, *scene_, music_->MusicOn());
    if (display_->TakeFullFrameRequest())
        scene_->ForgetLastFrame();
    SDL_Surface* canvas = scene_->Changed() ? display_->Canvas() : nullptr;
    if (!canvas) {
        scene_->Clear();
        return;
    }
    display_->Present(scene_->Draw(*canvas, gfx::Display::SceneArea(*canvas)));
    ++framesPresented_;
}

} // namespace mironea::host
