// Which monitor shows the scene and which ones are covered black.
#pragma once

#include <vector>

#include <SDL2/SDL_rect.h>

namespace mironea::x11 {

struct Monitor {
    SDL_Rect Bounds; // in root window coordinates
    bool Primary = false;
};

struct MonitorLayout {
    SDL_Rect Scene;
    std::vector<SDL_Rect> Covers;
};

// The scene goes on the primary monitor (the first one when none is marked), every other monitor
// gets a cover. Mirrored monitors count once; a monitor that spans others (a virtual monitor over
// several outputs) gives way to them. Without a usable monitor the whole screen shows the scene.
MonitorLayout LayOutMonitors(const std::vector<Monitor>& monitors, SDL_Rect wholeScreen);

} // namespace mironea::x11
