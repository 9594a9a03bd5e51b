#include "screensaver/host/RunScreensaver.h"

#include "screensaver/host/MainForm.h"
#include "screensaver/host/StartupErrorBox.h"
#include "screensaver/settings/IdleProgram.h"

#include <SDL2/SDL.h>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace mironea::host {

namespace {

volatile std::sig_atomic_t closeSignalled = 0;
volatile std::sig_atomic_t running = 0;

// While the scene still loads (a large picture may take seconds to decode) nothing needs undoing:
// the X server takes our windows with the connection.
void OnCloseSignal(int)
{
    if (running == 0)
        std::_Exit(0);
    closeSignalled = 1;
}

// The host is done with us; a proverb being spoken may be cut.
[[noreturn]] void EndForHost(int = 0)
{
    std::_Exit(0);
}

// SIGTERM, SIGINT and SIGHUP (the terminal or session went away) ask the window to close like any
// other close request, so the cursor comes back and the music stops; a host's end us at once.
void CatchCloseSignals(bool hosted)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action { };
    action.sa_handler = hosted ? EndForHost : OnCloseSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

// Under a host nobody is at the screen to read a message box.
void ReportStartupError(const std::string& message, bool hosted)
{
    std::cerr << "Mironea: " << message << '\n';
    if (!hosted)
        ShowStartupErrorBox(message);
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
    if (wait > 0 && form.WaitForEvent(&event, static_cast<int>(wait)))
        form.HandleEvent(event);
}

bool StartedByIdleProgram()
{
    const char* value = std::getenv(settings::IdleStartVariable);
    return value && std::string_view(value) == "1";
}

gfx::DisplayOptions PlaceScene(std::optional<std::uint64_t> hostWindow)
{
    gfx::DisplayOptions options;
    options.AllowDesktopBlanking = StartedByIdleProgram();
    if (hostWindow) {
        options.HostWindow = static_cast<unsigned long>(*hostWindow);
        options.HostGone = [] { EndForHost(); };
    }
    return options;
}

} // namespace

int RunScreensaver(std::optional<std::uint64_t> hostWindow)
{
    CatchCloseSignals(hostWindow.has_value());
    std::string error;
    {
        TMRNMainForm form(PlaceScene(hostWindow));
        if (form.FormCreate(&error)) {
            form.FormShow();
            bool exitAfterFirstFrame = ExitAfterFirstFrame();
            running = 1;
            while (!form.Closed()) {
                form.ProcessMessages();
                if (exitAfterFirstFrame && form.FramePresented())
                    std::_Exit(0);
                if (closeSignalled != 0 || form.DisplayLost())
                    form.RequestClose();
                form.ApplicationEvents1Idle();
                WaitForNextTick(form);
            }
            form.FormClose();
            return 0;
        }
    }
    ReportStartupError(error, hostWindow.has_value());
    return 1;
}

} // namespace mironea::host
