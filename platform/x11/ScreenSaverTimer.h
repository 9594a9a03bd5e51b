// The X server's own idle timer (MIT-SCREEN-SAVER). It counts from the last input or
// XResetScreenSaver of any client and stops while any client holds XScreenSaverSuspend, so other
// programs' requests to keep the screen on are honoured without a word from them.
#pragma once

#include "platform/x11/Connection.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace mironea::x11 {

class ScreenSaverTimer {
public:
    // Null, with the reason in error, when DISPLAY names no server or it lacks the extension.
    static std::unique_ptr<ScreenSaverTimer> Open(std::string* error);
    // Gives the server back the timeout it had.
    ~ScreenSaverTimer();
    ScreenSaverTimer(const ScreenSaverTimer&) = delete;
    ScreenSaverTimer& operator=(const ScreenSaverTimer&) = delete;

    // For poll(): readable when the server has sent something.
    int Fd() const;
    // Sets the server's timeout to wait and starts counting afresh.
    void Watch(std::chrono::seconds wait);
    // The server's own timeout again, as it was before Watch: its blanking goes on as without us.
    void Stop();
    // Holds the server's timer (and its blanking and power saving) while suspended.
    void Suspend(bool suspended);
    // Counts as input: the timer starts afresh.
    void ResetIdle();
    // xscreensaver runs for this display.
    bool XscreensaverRuns() const;
    // Handles what the server sent; onIdle runs when the timer ran out while watching. False when
    // the display has gone.
    bool Dispatch(const std::function<void()>& onIdle);

private:
    struct ServerTimeout {
        int Timeout = 0;
        int Interval = 0;
        int Blanking = 0;
        int Exposures = 0;
    };

    ScreenSaverTimer(Connection display, int eventBase);
    void SetServerTimeout(const ServerTimeout& timeout);
    bool HasProperty(::Window window, Atom property) const;

    Connection display_;
    int eventBase_;
    ServerTimeout original_;
    bool watching_ = false;
    bool gone_ = false;
};

} // namespace mironea::x11
