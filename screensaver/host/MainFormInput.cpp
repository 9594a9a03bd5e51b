#include "screensaver/host/KeyCharacters.h"
#include "screensaver/host/MainForm.h"

#include "screensaver/host/ExitCause.h"

#include <SDL2/SDL.h>

namespace mironea::host {

void TMRNMainForm::HandleEvent(const SDL_Event& event)
{
    handledEvent_ = &event;
    display_->HandleEvent(event);
    if (Hosted())
        return;
    switch (event.type) {
    case SDL_KEYDOWN:
        if (!KeysFromKeyboardOnly())
            FormKeyDown(event.key.keysym);
        break;
    case SDL_TEXTINPUT:
        if (!KeysFromKeyboardOnly())
            FormKeyText(event.text.text);
        break;
    case SDL_MOUSEMOTION: {
        // On X11 the event's own position is relative to the window, which a window manager may
        // still be placing when the first one arrives; a window appearing over the pointer and
        // going again then brings a second one far from the first though the mouse never moved.
        const SDL_Point pointer = display_->PointerInWindow(event.motion);
        FormMouseMove(pointer.x, pointer.y);
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            WindowCloseRequested();
        break;
    case SDL_QUIT:
        WindowCloseRequested();
        break;
    default:
        break;
    }
    handledEvent_ = nullptr;
}

// Keys that produce a control character reach the key-press rule as that character here; SDL
// gives printable characters as text input only.
void TMRNMainForm::FormKeyDown(const SDL_Keysym& key)
{
    if (exitRules_->OnKeyDown(IsDeleteKey(key)))
        Close();
    if (const auto ch = ControlCharacterOf(key))
        FormKeyPress(*ch);
}

void TMRNMainForm::FormKeyText(const char* text)
{
    for (const char* c = text; *c != '\0'; ++c)
        FormKeyPress(static_cast<unsigned char>(*c));
}

void TMRNMainForm::FormKeyPress(unsigned char ch)
{
    if (!exitRules_->OnKeyPress(ch))
        return;
    // In password mode a key ends the run only when it completes the password.
    passwordTyped_ = exitRules_->LocksInput();
    Close();
}

void TMRNMainForm::FormMouseMove(int windowX, int windowY)
{
    SDL_Point scene = display_->ToScene(windowX, windowY);
    if (exitRules_->OnMouseMove(scene.x, scene.y))
        Close();
}

void TMRNMainForm::KeepInputLocked()
{
    if (Hosted() || !exitRules_->LocksInput())
        return;
    display_->HoldInput();
    for (const x11::KeyboardKey& key : display_->TakeKeys()) {
        closeCauseHint_ = "the keyboard's key " + std::string(SDL_GetKeyName(key.Key.sym));
        FormKeyDown(key.Key);
        FormKeyText(key.Text.c_str());
    }
    closeCauseHint_.clear();
}

// In password mode the window holds the input, and a key sent by another program to the window
// arrives as the toolkit's event: only the keyboard's own keys, read by the window, count then.
bool TMRNMainForm::KeysFromKeyboardOnly()
{
    return exitRules_->LocksInput() && display_->ReadsKeysItself();
}

void TMRNMainForm::WindowCloseRequested()
{
    if (!exitRules_->SwallowSystemClose())
        Close();
}

void TMRNMainForm::Close()
{
    if (!CloseRequested)
        closeCause_ = handledEvent_ ? DescribeEvent(*handledEvent_)
            : !closeCauseHint_.empty()  ? closeCauseHint_
                                        : "a signal";
    if (FormCloseQuery())
        closed_ = true;
}

// A close requested while a proverb is spoken waits for its end; the tick asks again.
bool TMRNMainForm::FormCloseQuery()
{
    CloseRequested = true;
    return !SpeechPlaying();
}

bool TMRNMainForm::SpeechPlaying() const
{
    return voice_ && voice_->Speaking();
}

} // namespace mironea::host
