// A connection of our own to the X server named by DISPLAY.
#pragma once

#include <memory>

#include <X11/Xlib.h>

namespace mironea::x11 {

struct CloseConnection {
    void operator()(::Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<::Display, CloseConnection>;

// Null when there is no X server to talk to.
inline Connection OpenConnection()
{
    return Connection(XOpenDisplay(nullptr));
}

} // namespace mironea::x11
