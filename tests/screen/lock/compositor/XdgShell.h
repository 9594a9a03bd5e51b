#pragma once

#include "Outputs.h"

#include <vector>
#include <wayland-server-core.h>

// xdg_wm_base with full-screen toplevels only: where the lock is refused or not offered, the
// screensaver shows itself the ordinary way. Each toplevel is configured to its output's size;
// its buffers are logged like lock surfaces' ("frame toplevel output=0 800x600 lit").
void CreateXdgShell(wl_display* display, const std::vector<Output>& outputs);
