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
        FormKeyDown(event.key);
        break;
    case SDL_TEXTINPUT:
        for (const char* c = event.text.text; *c != '\0'; ++c)
            FormKeyPress(static_cast<unsigned char>(*c));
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
void TMRNMainForm::FormKeyDown(const SDL_KeyboardEvent& key)
{
    if (exitRules_->OnKeyDown(IsDeleteKey(key.keysym)))
        Close();
    if (const auto ch = ControlCharacterOf(key.keysym))
        FormKeyPress(*ch);
}

void TMRNMainForm::FormKeyPress(unsigned char ch)
{
    if (exitRules_->OnKeyPress(ch))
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
    if (!Hosted() && exitRules_->LocksInput())
        display_->HoldInput();
}

void TMRNMainForm::WindowCloseRequested()
{
    if (!exitRules_->SwallowSystemClose())
        Close();
}

void TMRNMainForm::Close()
{
    if (!CloseRequested)
        closeCause_ = handledEvent_ ? DescribeEvent(*handledEvent_) : "a signal";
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
