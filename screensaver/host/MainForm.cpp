#include "screensaver/host/MainForm.h"

#include "platform/clock/Clock.h"
#include "platform/folders/Folders.h"
#include "platform/gfx/FontFaces.h"
#include "screensaver/catalogue/AddedWords.h"
#include "screensaver/common/ClockTimes.h"
#include "screensaver/host/ExitCause.h"
#include "screensaver/host/LockNotice.h"
#include "screensaver/settings/FontSettings.h"
#include "screensaver/settings/PlaySettings.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace mironea::host {

bool TMRNMainForm::FormCreate(std::string* error)
{
    programFolder_ = folders::ProgramFolder();
    userDataFolder_ = folders::UserDataFolder();
    // Before the display: the one reading of the password that sets the exit rules also decides
    // whether the session is locked, so the two cannot disagree.
    LoadCatalogue();
    ReadPlaySettings();
    displayOptions_.LockSession = !Hosted() && exitRules_->LocksInput();

    display_ = gfx::Display::Create(displayOptions_, error);
    if (!display_)
        return false;
    if (!Hosted())
        display_->ShowCursor(false);

    scene_ = std::make_unique<gfx::SpriteQueue>();
    writers_ = std::make_unique<scene::TextWriters>();

    if (!LoadSoundEffects(error))
        return false;
    textures_ = std::make_unique<scene::TextureInventory>();
    if (!textures_->Load(folders::ProgramDataFolder(), error))
        return false;

    ApplyFontSettings();
    voice_ = std::make_unique<SpeechVoice>();
    layout_ = scene::LayOutScene(*textures_, *writers_);

    random_ = std::make_unique<common::Random>(clock::NowMs() ^ static_cast<std::uint32_t>(std::random_device{}()));
    sceneText_ = std::make_unique<scene::SceneText>(state_, *textures_, *writers_);
    game_ = std::make_unique<play::Game>(
        state_, layout_.Board, *catalogue_, *random_, play::PlayHost{*this, *sceneText_, *sounds_, *voice_});
    musicPlayer_ = std::make_unique<audio::MusicPlayer>(*audio_);
    music_ = std::make_unique<music::BackgroundMusic>(*this, *sceneText_, *musicPlayer_, *random_);
    StartTime = common::TimeStamp(clock::NowMs());
    tickTrace_ = TickTrace::FromEnvironment();
    return true;
}

bool TMRNMainForm::LoadSoundEffects(std::string* error)
{
    // One instance per monitor under a host: only the one on the primary monitor sounds.
    const bool sounds = display_->OnPrimaryMonitor();
    if (!sounds)
        std::fprintf(stderr, "Mironea: not on the primary monitor; the instance there plays the sound, this one is silent.\n");
    audio_ = std::make_unique<audio::AudioDevice>(sounds);
    sounds_ = std::make_unique<EffectSounds>(*audio_);
    return sounds_->Load(folders::ProgramDataFolder(), error);
}

void TMRNMainForm::LoadCatalogue()
{
    auto added = catalogue::LoadAddedWords(std::filesystem::path(userDataFolder_) / catalogue::AddedWordsFileName);
    catalogue_ = std::make_unique<catalogue::Catalogue>(catalogue::BuiltinProverbs(), std::move(added));
}

void TMRNMainForm::ApplyFontSettings()
{
    auto font = settings::ReadFontSettings(userDataFolder_, gfx::IsInstalledFace);
    if (font.FaceName)
        writers_->ApplyFont(*font.FaceName, font.Style);
}

void TMRNMainForm::ReadPlaySettings()
{
    auto play = settings::ReadPlaySettings(userDataFolder_, catalogue_->AddedCount());
    state_.StepInterval = play.StepInterval;
    state_.KaitoMode = static_cast<play::PickupOrder>(play.KaitoMode);
    state_.PreferAdded = play.PreferAdded;
    exitRules_.emplace(play.Password);
}

void TMRNMainForm::FormShow()
{
    game_->StartBoard();
    LastTickTime = clock::NowMs() - TickInterval; // the first tick runs at once
    KeepInputLocked();
    if (!Hosted() && exitRules_->LocksInput())
        SayWhatThePasswordLocks(display_->LockOutcome(), std::cerr);
}

// The window goes at once; releasing the rest may take a moment longer. Only the password gives
// a locked session back: a signal, a lost display or a crash leave it locked.
void TMRNMainForm::FormClose()
{
    if (ExitCauseWanted())
        std::fprintf(stderr, "Mironea: ended by %s\n", closeCause_.c_str());
    if (display_) {
        if (passwordTyped_)
            display_->Unlock();
        display_->ShowCursor(true);
        display_->Hide();
    }
    if (music_)
        music_->StopMusic();
}

} // namespace mironea::host
