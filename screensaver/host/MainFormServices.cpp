// What the game and the music reach of the window itself: the clock, pending messages, error reports.
#include "screensaver/host/MainForm.h"

#include "platform/clock/Clock.h"

#include <SDL2/SDL.h>
#include <iostream>

namespace mironea::host {

std::uint32_t TMRNMainForm::Now()
{
    return clock::NowMs();
}

void TMRNMainForm::ProcessMessages()
{
    SDL_Event event;
    while (display_->PollEvent(&event))
        HandleEvent(event);
    // The monitors beside the scene's report the pointer through their covers.
    SDL_Point point;
    while (display_->NextCoverPointerMove(&point))
        FormMouseMove(point.x, point.y);
}

void TMRNMainForm::ReportMusicError(const std::string& message)
{
    std::cerr << "Mironea: " << message << '\n';
}

} // namespace mironea::host
