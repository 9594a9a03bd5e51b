#pragma once

#include "Outputs.h"

#include <wayland-server-core.h>

// wp_fractional_scale_manager_v1: every surface is told its output's scale (× 120) once it shows
// its first buffer, as a compositor does when the surface enters an output.
void CreateFractionalScaleManager(wl_display* display);

bool FractionalScalesOffered();

// Tells every surface on the output that has shown a buffer the output's scale, after a change.
void SendPreferredScales(const Output& output);
