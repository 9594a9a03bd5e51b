// Names the event that ended the screensaver, for MIRONEA_LOG_EXIT=1 (one line on stderr at exit).
#pragma once

#include <SDL2/SDL_events.h>

#include <string>

namespace mironea::host {

// "key Left Shift down (scancode 225)", "mouse motion to 512,384 in the window", ...
std::string DescribeEvent(const SDL_Event& event);

// True when the environment asks for the line.
bool ExitCauseWanted();

} // namespace mironea::host
