// Keeps the full-screen windows above every other window and, until input is held, the keyboard
// focus on the scene; while input is held, keyboard and pointer belong to the scene alone and its
// keys are read here.
#include "platform/x11/ScreenGuard.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <poll.h>

#include "platform/x11/KeyPress.h"

namespace mironea::x11 {

namespace {

constexpr int WatchPollMilliseconds = 50;
// A grab ends without a word when its window stops being viewable; it is asked for again this often.
constexpr auto GrabRefresh = std::chrono::milliseconds(100);

::Display* guardDisplay = nullptr;
int (*otherErrors)(::Display*, XErrorEvent*) = nullptr;

// A window of ours that another client unmapped cannot take the focus; that is no reason to end.
int IgnoreGuardErrors(::Display* display, XErrorEvent* error)
{
    if (display == guardDisplay)
        return 0;
    return otherErrors ? otherErrors(display, error) : 0;
}

} // namespace

ScreenGuard::ScreenGuard(Connection connection, Window scene, const std::vector<Window>& covers)
    : connection_(std::move(connection))
    , scene_(scene)
    , ours_(covers)
{
    ours_.push_back(scene);
}

std::unique_ptr<ScreenGuard> ScreenGuard::Create(Window scene, const std::vector<Window>& covers)
{
    Connection connection = OpenConnection();
    if (!connection)
        return nullptr;
    ::Display* display = connection.get();
    std::unique_ptr<ScreenGuard> guard(new ScreenGuard(std::move(connection), scene, covers));
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSelectInput(display, scene, FocusChangeMask);
    XSync(display, False);
    guard->grab_ = std::make_unique<InputGrab>(display, scene);
    guardDisplay = display;
    otherErrors = XSetErrorHandler(IgnoreGuardErrors);
    guard->watch_ = std::thread([raw = guard.get()] { raw->Watch(); });
    return guard;
}

ScreenGuard::~ScreenGuard()
{
    stop_ = true;
    if (watch_.joinable())
        watch_.join();
    grab_.reset();
    XSync(connection_.get(), False);
    XSetErrorHandler(otherErrors);
    guardDisplay = nullptr;
}

std::vector<KeyboardKey> ScreenGuard::TakeKeys()
{
    std::lock_guard lock(keysLock_);
    return std::exchange(keys_, {});
}

void ScreenGuard::Watch()
{
    ::Display* display = connection_.get();
    pollfd connectionReadable{ConnectionNumber(display), POLLIN, 0};
    auto lastGrab = std::chrono::steady_clock::now();
    while (!stop_) {
        const auto now = std::chrono::steady_clock::now();
        if (holdWanted_ && (grabDue_ || now - lastGrab >= GrabRefresh)) {
            grab_->Hold();
            grabDue_ = false;
            lastGrab = now;
        }
        if (XPending(display) == 0) {
            poll(&connectionReadable, 1, WatchPollMilliseconds);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        Handle(event);
    }
}

void ScreenGuard::Handle(XEvent& event)
{
    switch (event.type) {
    case MapNotify:
        if (event.xmap.window == scene_)
            TakeFocus();
        else if (!Ours(event.xmap.window))
            RaiseOurs();
        break;
    case ConfigureNotify:
        if (!Ours(event.xconfigure.window))
            RaiseOurs();
        break;
    case CirculateNotify:
        if (!Ours(event.xcirculate.window))
            RaiseOurs();
        break;
    case FocusOut:
        // Our own grab beginning moves the focus for its while; its end is taken back at once. While
        // the keyboard is held the focus decides nothing, and it stays where a window manager put it.
        if (event.xfocus.mode == NotifyUngrab)
            grabDue_ = true;
        else if (!holdWanted_ && event.xfocus.mode != NotifyGrab && event.xfocus.detail != NotifyInferior
            && event.xfocus.detail != NotifyPointer)
            TakeFocus();
        break;
    case KeyPress:
        if (auto key = ReadKeyPress(event.xkey)) {
            std::lock_guard lock(keysLock_);
            keys_.push_back(std::move(*key));
        }
        break;
    default:
        break;
    }
}

bool ScreenGuard::Ours(Window window) const
{
    return std::find(ours_.begin(), ours_.end(), window) != ours_.end();
}

void ScreenGuard::RaiseOurs()
{
    for (Window window : ours_)
        XRaiseWindow(connection_.get(), window);
}

void ScreenGuard::TakeFocus()
{
    XSetInputFocus(connection_.get(), scene_, RevertToParent, CurrentTime);
}

} // namespace mironea::x11
