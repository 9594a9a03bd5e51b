#pragma once

#include <wayland-server-core.h>

// wp_fractional_scale_manager_v1: every surface is told the outputs' scale (× 120) once it shows
// its first buffer, as a compositor does when the surface enters an output.
void CreateFractionalScaleManager(wl_display* display, double scale);
