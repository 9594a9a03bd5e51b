// Keyboard and pointer held by one window, so that nothing else on any monitor gets input.
#include "platform/x11/InputGrab.h"

namespace mironea::x11 {

InputGrab::InputGrab(::Display* display, Window window)
    : display_(display)
    , window_(window)
{
}

InputGrab::~InputGrab()
{
    if (keyboard_)
        XUngrabKeyboard(display_, CurrentTime);
    if (pointer_)
        XUngrabPointer(display_, CurrentTime);
    XFlush(display_);
}

bool InputGrab::Hold()
{
    // Asked again every time, in case one was refused or let go of. owner_events True: our own windows
    // get their events as usual, the keys as text included. The pointer stays over our window.
    keyboard_ = XGrabKeyboard(display_, window_, True, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
    const unsigned mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    pointer_ = XGrabPointer(display_, window_, True, mask, GrabModeAsync, GrabModeAsync, window_, None, CurrentTime)
        == GrabSuccess;
    return keyboard_ && pointer_;
}

} // namespace mironea::x11
