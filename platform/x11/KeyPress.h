// Reads a key press event of the X server as the keyboard made it.
#pragma once

#include <optional>

#include <X11/Xlib.h>

#include "platform/x11/KeyboardKey.h"

namespace mironea::x11 {

// Null for an event another program sent (XSendEvent): only the keyboard's own keys count. Keys
// typed through the X test extension are the keyboard's own to the server, and count.
std::optional<KeyboardKey> ReadKeyPress(XKeyEvent event);

} // namespace mironea::x11
