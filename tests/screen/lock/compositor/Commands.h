#pragma once

#include <wayland-server-core.h>

// The test drives the keyboard through standard input, one command a line:
//   type TEXT     the keys that type TEXT
//   key NAME      one key by its xkb name ("Delete", "Escape")
// Each command is answered "sent: …" once its keys are on their way, or "error: …". The end of
// standard input ends the compositor.
void ReadCommands(wl_display* display);
