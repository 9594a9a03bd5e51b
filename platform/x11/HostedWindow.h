// A window of ours that fills a host's window (xscreensaver's, a locker's) and follows its size.
// The host's window itself is never mapped, moved, resized or destroyed by us.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <X11/Xlib.h>

#include "platform/x11/Connection.h"

namespace mironea::x11 {

class HostedWindow {
public:
    // hostWindow 0 is the root window. On the root window ours goes below every other window, as a live desktop
    // background. hostGone runs on a thread of its own when the host's window is destroyed. Null with *error set when
    // hostWindow names no window.
    static std::unique_ptr<HostedWindow> Create(
        unsigned long hostWindow, std::function<void()> hostGone, std::string* error);
    ~HostedWindow();
    HostedWindow(const HostedWindow&) = delete;
    HostedWindow& operator=(const HostedWindow&) = delete;

    Window Id() const { return window_; }
    // Whether the host's window was on the primary monitor when we came (its centre, or the
    // whole root window): one of several instances, one per monitor, is the one that sounds.
    bool OnPrimaryMonitor() const { return onPrimaryMonitor_; }
    // The host's size, when it changed since the last call.
    bool TakeNewSize(int* width, int* height);
    // Whether our window lost part of its picture since the last call: it was exposed, its
    // visibility changed, or the host was mapped again or reparented.
    bool TakeRepaintRequest() { return repaintDue_.exchange(false); }

private:
    HostedWindow(Connection connection, Window host, std::function<void()> hostGone);
    void Watch();
    void Handle(const XEvent& event);
    void ReadHostSize();

    Connection connection_; // used by the watch thread only, once it runs
    Window host_;
    Window window_ = None;
    bool onPrimaryMonitor_ = true;
    std::function<void()> hostGone_;
    std::atomic<int> hostWidth_ = 0;
    std::atomic<int> hostHeight_ = 0;
    std::atomic<bool> sizeChanged_ = false;
    std::atomic<bool> repaintDue_ = false;
    std::atomic<bool> stop_ = false;
    std::thread watch_;
};

} // namespace mironea::x11
