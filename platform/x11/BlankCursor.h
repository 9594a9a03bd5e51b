// A cursor without a visible pixel.
#pragma once

#include <X11/Xlib.h>

namespace mironea::x11 {

// The caller frees it with XFreeCursor.
Cursor CreateBlankCursor(::Display* display, Window window);

} // namespace mironea::x11
