// The X server's own idle timer (MIT-SCREEN-SAVER).
#include "platform/x11/ScreenSaverTimer.h"

#include "platform/x11/ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/extensions/scrnsaver.h>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace mironea::x11 {

// error may be null, in which case no reason is reported.
std::unique_ptr<ScreenSaverTimer> ScreenSaverTimer::Open(std::string* error)
{
    Connection display = OpenConnection();
    if (!display) {
        if (error)
            *error = "no X display";
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    // ScreenSaverNotify events arrive numbered from eventBase, which Dispatch needs to recognise
    // them.
    if (!XScreenSaverQueryExtension(display.get(), &eventBase, &errorBase)) {
        if (error)
            *error = "the X server lacks the MIT-SCREEN-SAVER extension";
        return nullptr;
    }
    return std::unique_ptr<ScreenSaverTimer>(new ScreenSaverTimer(std::move(display), eventBase));
}

ScreenSaverTimer::ScreenSaverTimer(Connection display, int eventBase)
    : display_(std::move(display)), eventBase_(eventBase)
{
    // The server's settings are read before any change, so that Stop restores them.
    XGetScreenSaver(display_.get(), &original_.Timeout, &original_.Interval, &original_.Blanking,
                    &original_.Exposures);
    XScreenSaverSelectInput(display_.get(), DefaultRootWindow(display_.get()), ScreenSaverNotifyMask);
    XFlush(display_.get());
}

ScreenSaverTimer::~ScreenSaverTimer()
{
    // gone_ is set only by Dispatch, when it finds the connection closed.
    if (gone_) {
        // Closing a broken connection makes Xlib end the process with a failure; it ends anyway.
        (void)display_.release();
        return;
    }
    // Stop restores the timeout only after a Watch, and Suspend(false) drops any suspension this
    // client holds. XSync makes sure both reach the server before the connection closes.
    Stop();
    Suspend(false);
    XSync(display_.get(), False);
}

int ScreenSaverTimer::Fd() const
{
    return ConnectionNumber(display_.get());
}

void ScreenSaverTimer::Watch(std::chrono::seconds wait)
{
    // Only the timeout changes; interval, blanking and exposures stay as the server had them.
    // Example: Watch(300s) sets Timeout to 300.
    ServerTimeout ours = original_;
    ours.Timeout = static_cast<int>(wait.count());
    SetServerTimeout(ours);
    // Without this reset the new timeout would count from the last input, not from now.
    XResetScreenSaver(display_.get());
    XFlush(display_.get());
    watching_ = true;
}

void ScreenSaverTimer::Stop()
{
    // Without a prior Watch nothing is sent, so the server's settings are left as they are.
    if (!watching_)
        return;
    watching_ = false;
    SetServerTimeout(original_);
    XFlush(display_.get());
}

void ScreenSaverTimer::Suspend(bool suspended)
{
    XScreenSaverSuspend(display_.get(), suspended ? True : False);
    XFlush(display_.get());
}

void ScreenSaverTimer::ResetIdle()
{
    XResetScreenSaver(display_.get());
    XFlush(display_.get());
}

bool ScreenSaverTimer::XscreensaverRuns() const
{
    // xscreensaver marks a window of its own, a child of the root, as xscreensaver-command finds it.
    const Atom version = XInternAtom(display_.get(), "_SCREENSAVER_VERSION", True);
    // With only_if_exists True, None means no client ever interned the name, so no window can
    // carry it.
    if (version == None)
        return false;
    ::Window root = None;
    ::Window parent = None;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root are searched, and the search stops at the first match.
    if (!XQueryTree(display_.get(), DefaultRootWindow(display_.get()), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = HasProperty(children[i], version);
    if (children)
        XFree(children);
    return found;
}

bool ScreenSaverTimer::HasProperty(::Window window, Atom property) const
{
    // A window that is gone meanwhile just has no property.
    ErrorTrap trap(display_.get());
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // A length of 0 reads no data, only the type; a type of None means the property is absent.
    const int status = XGetWindowProperty(display_.get(), window, property, 0, 0, False, AnyPropertyType, &type,
                                          &format, &count, &remaining, &data);
    if (data)
        XFree(data);
    // The trap turns a BadWindow into a false result, for a child destroyed between XQueryTree and
    // this call.
    return !trap.Failed() && status == Success && type != None;
}

bool ScreenSaverTimer::Dispatch(const std::function<void()>& onIdle)
{
    // A closed connection reads as readable with nothing in it; Xlib would end the process on it.
    pollfd hangup{Fd(), POLLIN, 0};
    char byte = 0;
    // The poll has a zero timeout and the recv cannot block. A peek that returns 0 means the peer
    // closed the connection, while -1 (no data yet) does not.
    if (poll(&hangup, 1, 0) > 0
        && ((hangup.revents & (POLLHUP | POLLERR)) || recv(Fd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)) {
        gone_ = true;
        return false;
    }
    // XPending also reads from the socket, and the loop drains every queued event. Events other
    // than the screen saver notify are dropped.
    while (XPending(display_.get()) > 0) {
        XEvent event;
        XNextEvent(display_.get(), &event);
        if (event.type != eventBase_ + ScreenSaverNotify)
            continue;
        const auto& notify = reinterpret_cast<const XScreenSaverNotifyEvent&>(event);
        // The notify is acted on only while watching; otherwise the server's own saver goes ahead.
        if (notify.state == ScreenSaverOn && watching_) {
            // The server would blank the screen now; the screensaver shows instead.
            XForceScreenSaver(display_.get(), ScreenSaverReset);
            XFlush(display_.get());
            onIdle();
        }
    }
    return true;
}

void ScreenSaverTimer::SetServerTimeout(const ServerTimeout& timeout)
{
    XSetScreenSaver(display_.get(), timeout.Timeout, timeout.Interval, timeout.Blanking, timeout.Exposures);
}

} // namespace mironea::x11
