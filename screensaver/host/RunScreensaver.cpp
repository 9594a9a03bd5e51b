#include "screensaver/host/RunScreensaver.h"

#include "screensaver/host/MainForm.h"

#include <SDL2/SDL.h>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace mironea::host {

namespace {

volatile std::sig_atomic_t closeSignalled = 0;

void OnCloseSignal(int)
{
    closeSignalled = 1;
}

// SIGTERM and SIGINT ask the window to close like any other close request.
void CatchCloseSignals()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action { };
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void ReportStartupError(const std::string& message)
{
    std::cerr << "Mironea: " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mironea", message.c_str(), nullptr);
}

// For the start-up benchmark: end the process as soon as the first frame is on screen.
bool ExitAfterFirstFrame()
{
    const char* value = std::getenv("MIRONEA_EXIT_AFTER_FIRST_FRAME");
    return value != nullptr && value[0] == '1';
}

// Input arriving while we wait for the next tick is handled at once.
void WaitForNextTick(TMRNMainForm& form)
{
    std::uint32_t wait = form.MillisecondsToNextTick();
    SDL_Event event;
    if (wait > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(wait)))
        form.HandleEvent(event);
}

} // namespace

int RunScreensaver()
{
    CatchCloseSignals();
    std::string error;
    {
        TMRNMainForm form;
        if (form.FormCreate(&error)) {
            form.FormShow();
            bool exitAfterFirstFrame = ExitAfterFirstFrame();
            while (!form.Closed()) {
                form.ProcessMessages();
                if (exitAfterFirstFrame && form.FramePresented())
                    std::_Exit(0);
                if (closeSignalled != 0)
                    form.RequestClose();
                form.ApplicationEvents1Idle();
                WaitForNextTick(form);
            }
            form.FormClose();
            return 0;
        }
    }
    ReportStartupError(error);
    return 1;
}

} // namespace mironea::host
