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
    // owner_events False: every event is reported to the grab window, for our client alone.
    keyboard_ = XGrabKeyboard(display_, window_, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
    const unsigned mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    pointer_ = XGrabPointer(display_, window_, False, mask, GrabModeAsync, GrabModeAsync, window_, None, CurrentTime)
        == GrabSuccess;
    return keyboard_ && pointer_;
}

} // namespace mironea::x11
