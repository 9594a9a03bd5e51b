// Whether a window manager runs on the screen.
#pragma once

#include <X11/Xlib.h>

namespace mironea::x11 {

// A manager that follows the desktop conventions (EWMH) marks the root window with a live window of
// its own; one without that mark is treated as absent.
bool WindowManagerRunning(::Display* display);

} // namespace mironea::x11
