// Which display server the scene is shown through: native Wayland on a Wayland desktop, X11
// everywhere else and wherever the host is an X11 program.
#pragma once

#include "platform/gfx/DisplayOptions.h"

namespace mironea::gfx {

enum class DisplayServer { X11, Wayland };

// Wayland when WAYLAND_DISPLAY is set, unless MIRONEA_DISPLAY=x11 asks for XWayland, the scene
// runs inside a host's window or in the desk window of MIRONEA_WINDOW=1, or a test gave monitors.
DisplayServer ChooseDisplayServer(const DisplayOptions& options);

} // namespace mironea::gfx
