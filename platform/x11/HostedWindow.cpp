// A window of ours that fills a host's window (xscreensaver's, a locker's) and follows its size.
#include "platform/x11/HostedWindow.h"

#include <poll.h>

#include "platform/x11/ErrorTrap.h"

namespace mironea::x11 {

namespace {

constexpr int WatchPollMilliseconds = 100;

int (*otherErrors)(::Display*, XErrorEvent*) = nullptr;

// Drawing that was under way when the host destroyed its window fails; the watch ends the process.
int IgnoreVanishedWindows(::Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable)
        return 0;
    return otherErrors ? otherErrors(display, error) : 0;
}

} // namespace

HostedWindow::HostedWindow(Connection connection, Window host, std::function<void()> hostGone)
    : connection_(std::move(connection))
    , host_(host)
    , hostGone_(std::move(hostGone))
{
}

std::unique_ptr<HostedWindow> HostedWindow::Create(
    unsigned long hostWindow, std::function<void()> hostGone, std::string* error)
{
    Connection connection = OpenConnection();
    if (!connection) {
        *error = "Cannot open the display.";
        return nullptr;
    }
    ::Display* display = connection.get();
    const Window host = hostWindow == 0 ? DefaultRootWindow(display) : static_cast<Window>(hostWindow);
    std::unique_ptr<HostedWindow> hosted(new HostedWindow(std::move(connection), host, std::move(hostGone)));

    // Watch the host before reading its size, so that no change is missed in between.
    XWindowAttributes attributes{};
    {
        ErrorTrap trap(display);
        XSelectInput(display, host, StructureNotifyMask);
        if (!XGetWindowAttributes(display, host, &attributes) || trap.Failed()) {
            *error = "The window id " + std::to_string(hostWindow) + " names no window.";
            return nullptr;
        }
    }
    hosted->hostWidth_ = attributes.width;
    hosted->hostHeight_ = attributes.height;

    const bool onRoot = host == attributes.root;
    XSetWindowAttributes ours{};
    ours.override_redirect = onRoot ? True : False; // a child of the root would be managed otherwise
    ours.background_pixel = BlackPixel(display, DefaultScreen(display));
    hosted->window_ = XCreateWindow(display, host, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWOverrideRedirect | CWBackPixel, &ours);
    if (onRoot)
        XLowerWindow(display, hosted->window_);
    XMapWindow(display, hosted->window_);
    XSync(display, False);
    otherErrors = XSetErrorHandler(IgnoreVanishedWindows);
    hosted->watch_ = std::thread([raw = hosted.get()] { raw->Watch(); });
    return hosted;
}

HostedWindow::~HostedWindow()
{
    stop_ = true;
    if (watch_.joinable())
        watch_.join();
    ErrorTrap trap(connection_.get()); // the host may have taken our window with its own
    XDestroyWindow(connection_.get(), window_);
}

bool HostedWindow::TakeNewSize(int* width, int* height)
{
    if (!sizeChanged_.exchange(false))
        return false;
    *width = hostWidth_;
    *height = hostHeight_;
    return true;
}

void HostedWindow::Watch()
{
    ::Display* display = connection_.get();
    pollfd connectionReadable{ConnectionNumber(display), POLLIN, 0};
    while (!stop_) {
        if (XPending(display) == 0) {
            poll(&connectionReadable, 1, WatchPollMilliseconds);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == host_) {
            hostGone_();
            return;
        }
        if (event.type == ConfigureNotify && event.xconfigure.window == host_) {
            hostWidth_ = event.xconfigure.width;
            hostHeight_ = event.xconfigure.height;
            sizeChanged_ = true;
        }
    }
}

} // namespace mironea::x11
