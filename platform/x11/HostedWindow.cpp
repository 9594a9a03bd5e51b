// A window of ours that fills a host's window (xscreensaver's, a locker's) and follows its size.
#include "platform/x11/HostedWindow.h"

#include <poll.h>
#include <unistd.h>

#include "platform/x11/ErrorTrap.h"
#include "platform/x11/Monitors.h"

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

bool CentreOnPrimaryMonitor(::Display* display, Window host, const XWindowAttributes& attributes)
{
    SDL_Point centre{0, 0};
    Window child = None;
    if (!XTranslateCoordinates(display, host, attributes.root, attributes.width / 2, attributes.height / 2, &centre.x,
            &centre.y, &child))
        return true;
    const MonitorLayout layout = LayOutMonitors(ReadMonitors(display), WholeScreen(display));
    return SDL_PointInRect(&centre, &layout.Scene);
}

// The X server is gone, and with it the host: whichever connection notices first ends the process
// at once with one status, before the other thread or an exit handler can race it.
int EndOnLostServer(::Display*)
{
    static constexpr char message[] = "Mironea: the X server is gone.\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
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
    if (attributes.c_class == InputOnly) {
        *error = "The window id " + std::to_string(hostWindow) + " names an input-only window, which cannot show the scene.";
        return nullptr;
    }
    hosted->hostWidth_ = attributes.width;
    hosted->hostHeight_ = attributes.height;

    const bool onRoot = host == attributes.root;
    hosted->onPrimaryMonitor_ = onRoot || CentreOnPrimaryMonitor(display, host, attributes);
    XSetWindowAttributes ours{};
    ours.override_redirect = onRoot ? True : False; // a child of the root would be managed otherwise
    ours.background_pixel = BlackPixel(display, DefaultScreen(display));
    hosted->window_ = XCreateWindow(display, host, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWOverrideRedirect | CWBackPixel, &ours);
    if (onRoot)
        XLowerWindow(display, hosted->window_);
    // Exposures are asked for on this connection too: SDL does not select them on a window it did
    // not create, and without them an uncovered part would stay black until its sprites change.
    XSelectInput(display, hosted->window_, ExposureMask | VisibilityChangeMask);
    XMapWindow(display, hosted->window_);
    XSync(display, False);
    otherErrors = XSetErrorHandler(IgnoreVanishedWindows);
    XSetIOErrorHandler(EndOnLostServer);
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
        Handle(event);
    }
}

void HostedWindow::Handle(const XEvent& event)
{
    switch (event.type) {
    case ConfigureNotify:
        if (event.xconfigure.window == host_) {
            hostWidth_ = event.xconfigure.width;
            hostHeight_ = event.xconfigure.height;
            sizeChanged_ = true;
        }
        break;
    case MapNotify:
    case ReparentNotify:
        // The host may have changed size while it was away; the frame is drawn at its size now.
        ReadHostSize();
        repaintDue_ = true;
        break;
    case Expose:
    case VisibilityNotify:
        repaintDue_ = true;
        break;
    default:
        break;
    }
}

void HostedWindow::ReadHostSize()
{
    // A host that is gone fails this with BadWindow, which IgnoreVanishedWindows lets pass.
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(connection_.get(), host_, &attributes))
        return;
    if (attributes.width != hostWidth_ || attributes.height != hostHeight_) {
        hostWidth_ = attributes.width;
        hostHeight_ = attributes.height;
        sizeChanged_ = true;
    }
}

} // namespace mironea::x11
