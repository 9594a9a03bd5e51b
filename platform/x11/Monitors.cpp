// The monitors of an X screen, as RandR (or, on older servers, Xinerama) reports them.
#include "platform/x11/Monitors.h"

#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>

namespace mironea::x11 {

namespace {

// RandR reports monitors only from protocol 1.5 on. A server at 1.4 or older, or one without
// RandR, falls back to Xinerama.
bool HasRandrMonitors(::Display* display)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor)
        && (major > 1 || (major == 1 && minor >= 5));
}

std::vector<Monitor> RandrMonitors(::Display* display)
{
    std::vector<Monitor> monitors;
    int count = 0;
    // True asks for the active monitors only. If the call fails, count stays 0, so the loop adds
    // nothing and the empty list leads to the fallback.
    XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    for (int i = 0; i < count; ++i)
        monitors.push_back(Monitor{{info[i].x, info[i].y, info[i].width, info[i].height}, info[i].primary != 0});
    if (info)
        XRRFreeMonitors(info);
    return monitors;
}

std::vector<Monitor> XineramaMonitors(::Display* display)
{
    std::vector<Monitor> monitors;
    int eventBase = 0;
    int errorBase = 0;
    // Without an active Xinerama the list stays empty. Xinerama marks no primary, so
    // LayOutMonitors puts the scene on the first screen.
    if (!XineramaQueryExtension(display, &eventBase, &errorBase) || !XineramaIsActive(display))
        return monitors;
    int count = 0;
    XineramaScreenInfo* screens = XineramaQueryScreens(display, &count);
    for (int i = 0; i < count; ++i) {
        monitors.push_back(Monitor{{screens[i].x_org, screens[i].y_org, screens[i].width, screens[i].height}, false});
    }
    if (screens)
        XFree(screens);
    return monitors;
}

} // namespace

SDL_Rect WholeScreen(::Display* display)
{
    const int screen = DefaultScreen(display);
    // The size of the default screen's root window, with its origin at 0,0.
    return SDL_Rect{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

std::vector<Monitor> ReadMonitors(::Display* display)
{
    std::vector<Monitor> monitors;
    // RandR is tried first, then Xinerama, then one whole-screen monitor marked primary. The
    // result is therefore never empty.
    if (HasRandrMonitors(display))
        monitors = RandrMonitors(display);
    if (monitors.empty())
        monitors = XineramaMonitors(display);
    if (monitors.empty())
        monitors.push_back(Monitor{WholeScreen(display), true});
    return monitors;
}

} // namespace mironea::x11
