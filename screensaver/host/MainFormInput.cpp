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
        // The event's own position is relative to the window, which a window manager may still be
        // placing when the first one arrives; a window appearing over the pointer and going again
        // then brings a second one far from the first though the mouse never moved.
        const SDL_Point pointer = display_->Placement().PointerInWindow();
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

// Keys that produce a control character reach the key-press rule as that character, as they
// would on a text console; printable characters come as text input.
void TMRNMainForm::FormKeyDown(const SDL_KeyboardEvent& key)
{
    if (exitRules_->OnKeyDown(key.keysym.sym == SDLK_DELETE))
        Close();
    switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
        FormKeyPress('\b');
        break;
    case SDLK_TAB:
        FormKeyPress('\t');
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        FormKeyPress('\r');
        break;
    case SDLK_ESCAPE:
        FormKeyPress(27);
        break;
    default:
        break;
    }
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
        display_->Placement().HoldInput();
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
    return speech_ && speech_->IsPlaying();
}

} // namespace mironea::host
