// Keeps the full-screen windows above every other window and, until input is held, the keyboard
// focus on the scene; while input is held, keyboard and pointer belong to the scene alone and its
// keys are read here. A
// connection and a thread of its own: the toolkit's focus handling, which lets grabs go, never
// touches these grabs.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <X11/Xlib.h>

#include "platform/x11/Connection.h"
#include "platform/x11/InputGrab.h"
#include "platform/x11/KeyboardKey.h"

namespace mironea::x11 {

class ScreenGuard {
public:
    // scene gets the focus and, when held, the input; it and the covers are raised again whenever
    // another window is mapped, raised or restacked. Watches before scene is mapped, so that the
    // focus follows the map. Null when the X server cannot be reached.
    static std::unique_ptr<ScreenGuard> Create(Window scene, const std::vector<Window>& covers);
    ~ScreenGuard();
    ScreenGuard(const ScreenGuard&) = delete;
    ScreenGuard& operator=(const ScreenGuard&) = delete;

    // From now on keyboard and pointer are held, and taken back at once when lost.
    void HoldInput() { holdWanted_ = true; }
    // The keys pressed on the keyboard since the last call, in order; only while input is held.
    std::vector<KeyboardKey> TakeKeys();

private:
    ScreenGuard(Connection connection, Window scene, const std::vector<Window>& covers);
    void Watch();
    void Handle(XEvent& event);
    bool Ours(Window window) const;
    void RaiseOurs();
    void TakeFocus();

    Connection connection_; // used by the watch thread only, once it runs
    Window scene_;
    std::vector<Window> ours_;
    std::unique_ptr<InputGrab> grab_;
    bool grabDue_ = true;
    std::atomic<bool> holdWanted_ = false;
    std::atomic<bool> stop_ = false;
    std::mutex keysLock_;
    std::vector<KeyboardKey> keys_;
    std::thread watch_;
};

} // namespace mironea::x11
