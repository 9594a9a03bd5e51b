// The screensaver's main window: creates everything once, runs the 25 ms tick, closes on request.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/gfx/Display.h"
#include "platform/gfx/SpriteQueue.h"
#include "screensaver/catalogue/Catalogue.h"
#include "screensaver/common/Random.h"
#include "screensaver/host/EffectSounds.h"
#include "screensaver/host/ExitRules.h"
#include "screensaver/host/SpeechVoice.h"
#include "screensaver/host/TickTrace.h"
#include "screensaver/music/BackgroundMusic.h"
#include "screensaver/play/Game.h"
#include "screensaver/play/GameState.h"
#include "screensaver/play/PlayHost.h"
#include "screensaver/scene/FrameComposer.h"
#include "screensaver/scene/SceneLayout.h"
#include "screensaver/scene/SceneText.h"
#include "screensaver/scene/TextWriters.h"
#include "screensaver/scene/TextureInventory.h"

#include <SDL2/SDL_events.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mironea::host {

class TMRNMainForm final : public play::GameWindow, public music::MusicHost {
public:
    static constexpr std::uint32_t TickInterval = 25;

    // Inside a host's window (options.HostWindow) the host owns exit: no exit rules apply there.
    explicit TMRNMainForm(gfx::DisplayOptions options)
        : displayOptions_(std::move(options))
    {
    }
    // FormDestroy: the members go in the reverse of their order below.
    ~TMRNMainForm() override = default;
    TMRNMainForm(const TMRNMainForm&) = delete;
    TMRNMainForm& operator=(const TMRNMainForm&) = delete;

    // On failure *error names the file or device that could not be had.
    bool FormCreate(std::string* error);
    void FormShow();
    void ApplicationEvents1Idle();
    void FormClose();

    // Every window and input event goes through here.
    void HandleEvent(const SDL_Event& event);
    // A close request from outside the window (SIGTERM, SIGINT, the display server gone).
    void RequestClose() { Close(); }
    // The next event, waiting up to timeoutMs; false when none came.
    bool WaitForEvent(SDL_Event* event, int timeoutMs) { return display_->WaitEvent(event, timeoutMs); }
    // Nothing can be shown any more: the Wayland compositor went away or ended the session lock.
    bool DisplayLost() const { return display_->Lost(); }
    bool Closed() const { return closed_; }
    // Milliseconds until the next tick is due; 0 when it is due now.
    std::uint32_t MillisecondsToNextTick() const;
    // Set once the first frame has been presented.
    bool FramePresented() const { return framesPresented_ > 0; }

    // play::GameWindow and music::MusicHost
    std::uint32_t Now() override;
    void PresentFrameNow() override { RenderFrame(); }
    void ProcessMessages() override;
    void ReportMusicError(const std::string& message) override;

private:
    bool LoadSoundEffects(std::string* error);
    void LoadCatalogue();
    void ApplyFontSettings();
    void ReadPlaySettings();
    void RenderFrame();
    bool CharacterFlying() const;

    // Input, as the exit rules see it.
    void FormKeyDown(const SDL_Keysym& key);
    void FormKeyText(const char* text);
    void FormKeyPress(unsigned char ch);
    void FormMouseMove(int windowX, int windowY);
    bool Hosted() const { return displayOptions_.HostWindow.has_value(); }
    void WindowCloseRequested();
    // In password mode: holds the input and hands the keyboard's keys to the exit rules.
    void KeepInputLocked();
    bool KeysFromKeyboardOnly();
    // Asks the window to close: FormCloseQuery decides.
    void Close();
    bool FormCloseQuery();
    bool SpeechPlaying() const;

    gfx::DisplayOptions displayOptions_;
    std::string programFolder_;
    std::string userDataFolder_;

    // Each member only uses those declared before it, so each goes before what it uses. The
    // display goes last: the textures live on it. A text texture is drawn again with its writer.
    std::unique_ptr<gfx::Display> display_;
    std::unique_ptr<audio::AudioDevice> audio_;
    std::unique_ptr<scene::TextWriters> writers_;
    std::unique_ptr<scene::TextureInventory> textures_;
    std::unique_ptr<gfx::SpriteQueue> scene_;
    std::unique_ptr<EffectSounds> sounds_;
    std::unique_ptr<SpeechVoice> voice_;
    std::unique_ptr<audio::MusicPlayer> musicPlayer_;
    std::unique_ptr<catalogue::Catalogue> catalogue_;
    std::unique_ptr<common::Random> random_;
    play::GameState state_;
    scene::SceneLayout layout_;
    std::unique_ptr<scene::SceneText> sceneText_;
    std::unique_ptr<play::Game> game_;
    std::unique_ptr<music::BackgroundMusic> music_;
    std::optional<ExitRules> exitRules_;
    scene::FrameComposer composer_;
    std::unique_ptr<TickTrace> tickTrace_;

    std::uint32_t LastTickTime = 0;
    std::uint32_t StartTime = 0;
    bool CloseRequested = false;
    bool closed_ = false;
    bool passwordTyped_ = false; // the run ends by the password: a locked session is given back
    const SDL_Event* handledEvent_ = nullptr;
    std::string closeCause_; // what asked first, for MIRONEA_LOG_EXIT
    std::string closeCauseHint_; // the key being handled outside an event
    int framesPresented_ = 0;
};

} // namespace mironea::host
