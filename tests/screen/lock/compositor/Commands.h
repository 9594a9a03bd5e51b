#pragma once

#include <wayland-server-core.h>

// The test drives the keyboard and the lock through standard input, one command a line:
//   type TEXT     the keys that type TEXT
//   key NAME      one key by its xkb name ("Delete", "Escape")
//   end-lock      the compositor ends the held lock its own way
//   save N PATH   output N's last picture as a PPM file
//   scale N S     output N's scale becomes S
// Each command is answered "sent: …" once it is on its way, or "error: …". The end of
// standard input ends the compositor.
void ReadCommands(wl_display* display);
