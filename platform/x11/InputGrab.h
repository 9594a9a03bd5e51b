// Keyboard and pointer held by one window, so that nothing else on any monitor gets input.
#pragma once

#include <X11/Xlib.h>

namespace mironea::x11 {

class InputGrab {
public:
    // display and window are the ones that receive the input (the toolkit's own connection).
    InputGrab(::Display* display, Window window);
    ~InputGrab();
    InputGrab(const InputGrab&) = delete;
    InputGrab& operator=(const InputGrab&) = delete;

    // Tries once for whatever is not yet held (another client may hold a grab for a moment, such as
    // an open menu); true when both are held.
    bool TryGrab();

private:
    ::Display* display_;
    Window window_;
    bool keyboard_ = false;
    bool pointer_ = false;
};

} // namespace mironea::x11
