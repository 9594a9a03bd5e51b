// Whether a window manager runs on the screen.
#include "platform/x11/WindowManager.h"

#include <X11/Xatom.h>

#include "platform/x11/ErrorTrap.h"

namespace mironea::x11 {

namespace {

// The window named by the CHECK property of window, or None.
Window CheckWindow(::Display* display, Window window, Atom check)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data)
            == Success
        && type == XA_WINDOW && format == 32 && count == 1)
        named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return named;
}

} // namespace

bool WindowManagerRunning(::Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window supporting = CheckWindow(display, DefaultRootWindow(display), check);
    if (supporting == None)
        return false;
    // A manager that ended leaves the property behind; its window is gone then.
    ErrorTrap trap(display);
    const Window self = CheckWindow(display, supporting, check);
    return !trap.Failed() && self == supporting;
}

} // namespace mironea::x11
