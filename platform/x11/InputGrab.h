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

    // Takes both again; call it often: another client may hold a grab for a moment (an open menu).
    // True when both are held.
    bool Hold();

private:
    ::Display* display_;
    Window window_;
    bool keyboard_ = false;
    bool pointer_ = false;
};

} // namespace mironea::x11
