// The monitors of an X screen, as RandR (or, on older servers, Xinerama) reports them.
#pragma once

#include <vector>

#include <X11/Xlib.h>

#include "platform/x11/MonitorLayout.h"

namespace mironea::x11 {

// One monitor covering the whole screen when the server knows no better.
std::vector<Monitor> ReadMonitors(::Display* display);
SDL_Rect WholeScreen(::Display* display);

} // namespace mironea::x11
