#pragma once

#include <wayland-server-core.h>

// wp_viewporter: a surface's viewport sets its destination size (the source rectangle is accepted
// and ignored); the size applies at the next commit, as the surface's other state.
void CreateViewporter(wl_display* display);
