#pragma once

#include <wayland-server-core.h>

// Something to see in a shm buffer: the scene has colour, a black cover has none.
bool HasLight(wl_resource* buffer);
