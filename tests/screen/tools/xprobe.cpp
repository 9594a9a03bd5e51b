// Asks the X server what a screen test cannot see from outside:
//   xprobe close WINDOW     sends the window manager's close request (WM_DELETE_WINDOW)
//   xprobe cursor           prints "hidden" when the pointer's cursor has no visible pixel, else "visible"
//   xprobe cover            maps a small window under the pointer and takes it away again, as a
//                           pop-up does: the windows below see the pointer leave and come back
//   xprobe grabs            prints "keyboard held" or "keyboard free", then "pointer held" or "pointer free",
//                           as another client trying to grab them finds them
//   xprobe monitor NAME X Y W H [primary]   adds a RandR monitor (it lasts while the server does not reset)
//   xprobe send WINDOW KEY...  sends key presses and releases to WINDOW as another program does
//                           (XSendEvent); KEY is a key symbol name (Delete, S, minus)
//   xprobe top              prints the id of the topmost viewable window on the screen (a child of the root)
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

int SendCloseRequest(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

int PrintCursorVisibility(Display* display)
{
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr)
        return 2;
    bool visible = false;
    for (int i = 0; i < image->width * image->height; ++i)
        visible = visible || (image->pixels[i] & 0xFF000000UL) != 0;
    XFree(image);
    std::puts(visible ? "visible" : "hidden");
    return 0;
}

// Override-redirect, so that no window manager moves it away from under the pointer.
int CoverPointerBriefly(Display* display)
{
    Window root = DefaultRootWindow(display);
    Window rootReturn = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned mask = 0;
    XQueryPointer(display, root, &rootReturn, &child, &x, &y, &windowX, &windowY, &mask);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = StructureNotifyMask;
    Window cover = XCreateWindow(display, root, x - 20, y - 20, 40, 40, 0, CopyFromParent, InputOutput, CopyFromParent,
        CWOverrideRedirect | CWEventMask, &attributes);
    XMapRaised(display, cover);
    XEvent event{};
    do
        XNextEvent(display, &event);
    while (event.type != MapNotify);
    XDestroyWindow(display, cover);
    XSync(display, False);
    return 0;
}

int PrintGrabs(Display* display)
{
    const Window root = DefaultRootWindow(display);
    const int keyboard = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    const int pointer
        = XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    XUngrabKeyboard(display, CurrentTime);
    XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    std::printf("keyboard %s\npointer %s\n", keyboard == GrabSuccess ? "free" : "held",
        pointer == GrabSuccess ? "free" : "held");
    return 0;
}

// Shift is held for a symbol that its key gives only shifted (S, underscore).
int SendKeys(Display* display, Window window, int count, char** names)
{
    for (int i = 0; i < count; ++i) {
        const KeySym symbol = XStringToKeysym(names[i]);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
        if (code == 0) {
            std::fprintf(stderr, "xprobe: no key gives %s\n", names[i]);
            return 2;
        }
        XEvent event{};
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.time = CurrentTime;
        event.xkey.same_screen = True;
        event.xkey.keycode = code;
        event.xkey.state = XkbKeycodeToKeysym(display, code, 0, 0) == symbol ? 0 : ShiftMask;
        for (int type : {KeyPress, KeyRelease}) {
            event.xkey.type = type;
            XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
        }
    }
    XSync(display, False);
    return 0;
}

int PrintTopWindow(Display* display)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 2;
    Window top = None;
    for (unsigned i = count; i-- > 0 && top == None;) { // the list goes bottom to top
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            top = children[i];
    }
    if (children)
        XFree(children);
    std::printf("%lu\n", top);
    return 0;
}

int AddMonitor(Display* display, char** argv, bool primary)
{
    XRRMonitorInfo* monitor = XRRAllocateMonitor(display, 0);
    monitor->name = XInternAtom(display, argv[2], False);
    monitor->x = std::atoi(argv[3]);
    monitor->y = std::atoi(argv[4]);
    monitor->width = std::atoi(argv[5]);
    monitor->height = std::atoi(argv[6]);
    monitor->mwidth = monitor->width / 4;
    monitor->mheight = monitor->height / 4;
    monitor->primary = primary;
    XRRSetMonitor(display, DefaultRootWindow(display), monitor);
    XRRFreeMonitors(monitor);
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xprobe: no X display\n");
        return 2;
    }
    int status = 2;
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        status = SendCloseRequest(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    else if (argc == 2 && std::strcmp(argv[1], "cursor") == 0)
        status = PrintCursorVisibility(display);
    else if (argc == 2 && std::strcmp(argv[1], "cover") == 0)
        status = CoverPointerBriefly(display);
    else if (argc == 2 && std::strcmp(argv[1], "grabs") == 0)
        status = PrintGrabs(display);
    else if (argc >= 4 && std::strcmp(argv[1], "send") == 0)
        status = SendKeys(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), argc - 3, argv + 3);
    else if (argc == 2 && std::strcmp(argv[1], "top") == 0)
        status = PrintTopWindow(display);
    else if ((argc == 7 || argc == 8) && std::strcmp(argv[1], "monitor") == 0)
        status = AddMonitor(display, argv, argc == 8);
    else
        std::fprintf(stderr, "usage: xprobe close WINDOW | cursor | cover | grabs | send WINDOW KEY... | top | monitor NAME X Y W H [primary]\n");
    XCloseDisplay(display);
    return status;
}
