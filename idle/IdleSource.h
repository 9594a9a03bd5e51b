// What mironea-idle asks of the one idle source it chose at start.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace mironea::idle {

class IdleSource {
public:
    virtual ~IdleSource() = default;

    // For poll(), readable when the source has something to handle; -1 when it speaks through the
    // session bus, which the loop reads anyway (Dispatch then runs after every wakeup).
    virtual int Fd() const = 0;
    // Handles what arrived, calling the idle callback when the wait has passed. False when the
    // session has gone.
    virtual bool Dispatch() = 0;
    // Reports idleness after wait, counting from now.
    virtual void Watch(std::chrono::seconds wait) = 0;
    // No more reports; the desktop's own blanking goes on as without us.
    virtual void Stop() = 0;
    // A program asked not to start the screensaver (org.freedesktop.ScreenSaver.Inhibit).
    virtual void Inhibit(bool inhibited) = 0;
    // A program reported activity (SimulateUserActivity): the wait starts afresh.
    virtual void ResetIdle() = 0;
    // On X11: xscreensaver runs for this display and starts the screensaver itself.
    virtual bool OtherScreensaverRuns() const { return false; }

    void OnIdle(std::function<void()> callback) { idle_ = std::move(callback); }

protected:
    void Idled()
    {
        if (idle_)
            idle_();
    }

private:
    std::function<void()> idle_;
};

} // namespace mironea::idle
