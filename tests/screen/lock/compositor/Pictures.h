#pragma once

#include <string>
#include <wayland-server-core.h>

// The last buffer each output showed, kept (the client reuses its buffers once released) so that
// the test can look at it.
void KeepPicture(int outputIndex, wl_resource* buffer);

// "0 /tmp/shot.ppm": the output's last picture as a PPM file; false without one or on a bad path.
bool SavePicture(const std::string& outputAndPath);
