// Keyboard and pointer held by one window, so that nothing else on any monitor gets input.
#pragma once

#include <X11/Xlib.h>

namespace mironea::x11 {

class InputGrab {
public:
    // The grabs belong to display's client, which then gets every key and pointer event; window is
    // where they are reported and where the pointer stays.
    InputGrab(::Display* display, Window window);
    ~InputGrab();
    InputGrab(const InputGrab&) = delete;
    InputGrab& operator=(const InputGrab&) = delete;

    // Takes both again; call it often: another client may hold a grab for a moment (an open menu),
    // and a grab ends when its window stops being viewable. True when both are held.
    bool Hold();

private:
    ::Display* display_;
    Window window_;
    bool keyboard_ = false;
    bool pointer_ = false;
};

} // namespace mironea::x11
