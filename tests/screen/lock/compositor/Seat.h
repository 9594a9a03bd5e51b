#pragma once

#include <string>
#include <wayland-server-core.h>

// wl_seat with a keyboard (a US layout from xkbcommon) that the test drives: the focused surface
// receives the keys.
void CreateSeat(wl_display* display);

// The surface that gets the keys from now on (nullptr: none).
void FocusKeyboard(wl_resource* surface);

// Presses and releases the keys that type text (with Shift where the layout needs it); false when
// a character has no key.
bool TypeText(const std::string& text);

// Presses and releases the key of an xkb key name such as "Delete"; false when there is none.
bool PressKey(const std::string& keysymName);
