// The idle sources of each desktop, and choosing one at start.
#include "idle/IdleSources.h"

#include "platform/dbus/MutterIdleMonitor.h"
#include "platform/wayland/Connection.h"
#include "platform/wayland/IdleTimeout.h"
#include "platform/x11/ScreenSaverTimer.h"

#include <cstdlib>

namespace mironea::idle {

namespace {

// Wraps the Wayland connection and its idle timeout, which it owns. It remembers the last wait so
// that Inhibit(false) and ResetIdle can arm the compositor's timer again with the same value.
class WaylandIdleSource final : public IdleSource {
public:
    WaylandIdleSource(std::unique_ptr<wayland::Connection> connection, std::unique_ptr<wayland::IdleTimeout> timeout)
        : connection_(std::move(connection)), timeout_(std::move(timeout))
    {
        // The callback captures this, and that stays valid because timeout_ is owned by this
        // object and released in the destructor.
        timeout_->OnIdle([this] { Idled(); });
    }
    // Releases the timeout first, while the connection it was created from is still open.
    ~WaylandIdleSource() override { timeout_.reset(); }

    int Fd() const override { return connection_->Fd(); }
    bool Dispatch() override { return connection_->Dispatch(); }
    void Watch(std::chrono::seconds wait) override
    {
        // Before the first Watch, wait_ is zero seconds, so an early Inhibit(false) or ResetIdle
        // would arm a zero wait.
        wait_ = wait;
        timeout_->Watch(wait);
    }
    void Stop() override { timeout_->Stop(); }
    // The compositor knows nothing of our inhibitions: its timer is simply not asked meanwhile.
    void Inhibit(bool inhibited) override { inhibited ? Stop() : Watch(wait_); }
    // Restarts the count by watching again with the stored wait.
    void ResetIdle() override { Watch(wait_); }

private:
    std::unique_ptr<wayland::Connection> connection_;
    std::unique_ptr<wayland::IdleTimeout> timeout_;
    std::chrono::seconds wait_{0};
};

// GNOME's monitor speaks through the session bus, so Fd is -1 and the loop runs Dispatch after
// every wakeup. Dispatch only reports whether the monitor has gone, and the idle callback comes
// from the monitor itself.
class GnomeIdleSource final : public IdleSource {
public:
    explicit GnomeIdleSource(std::unique_ptr<dbus::MutterIdleMonitor> monitor) : monitor_(std::move(monitor))
    {
        monitor_->OnIdle([this] { Idled(); });
    }

    int Fd() const override { return -1; }
    bool Dispatch() override { return !monitor_->Gone(); }
    void Watch(std::chrono::seconds wait) override
    {
        wait_ = wait;
        monitor_->Watch(wait, nullptr);
    }
    void Stop() override { monitor_->Stop(); }
    // Same as on Wayland: inhibition stops the monitor, and lifting it watches again with the
    // remembered wait.
    void Inhibit(bool inhibited) override { inhibited ? Stop() : Watch(wait_); }
    void ResetIdle() override { Watch(wait_); }

private:
    std::unique_ptr<dbus::MutterIdleMonitor> monitor_;
    std::chrono::seconds wait_{0};
};

// The X11 timer takes the idle callback with each Dispatch instead of storing it.
class X11IdleSource final : public IdleSource {
public:
    explicit X11IdleSource(std::unique_ptr<x11::ScreenSaverTimer> timer) : timer_(std::move(timer)) { }

    int Fd() const override { return timer_->Fd(); }
    bool Dispatch() override
    {
        return timer_->Dispatch([this] { Idled(); });
    }
    void Watch(std::chrono::seconds wait) override { timer_->Watch(wait); }
    void Stop() override { timer_->Stop(); }
    // The server's own blanking and power saving are held too, as a video player expects.
    void Inhibit(bool inhibited) override { timer_->Suspend(inhibited); }
    void ResetIdle() override { timer_->ResetIdle(); }
    // Only this source overrides the check, so on Wayland and GNOME it stays false.
    bool OtherScreensaverRuns() const override { return timer_->XscreensaverRuns(); }

private:
    std::unique_ptr<x11::ScreenSaverTimer> timer_;
};

// An empty value counts as unset. For example, WAYLAND_DISPLAY="" falls through to the next
// source.
bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

std::unique_ptr<IdleSource> TryWayland(std::string* why)
{
    if (!IsSet("WAYLAND_DISPLAY")) {
        *why += "no Wayland display; ";
        return nullptr;
    }
    std::string error;
    auto connection = wayland::Connection::Open(&error);
    // Create is tried only when Open succeeded, so error holds the message of whichever step
    // failed.
    auto timeout = connection ? wayland::IdleTimeout::Create(*connection, &error) : nullptr;
    if (!timeout) {
        *why += "Wayland: " + error + "; ";
        return nullptr;
    }
    *why += std::string("chose Wayland ") + timeout->ProtocolName();
    return std::make_unique<WaylandIdleSource>(std::move(connection), std::move(timeout));
}

std::unique_ptr<IdleSource> TryGnome(dbus::Bus* bus, std::string* why)
{
    if (!bus) {
        *why += "no session bus; ";
        return nullptr;
    }
    std::string error;
    auto monitor = dbus::MutterIdleMonitor::Open(*bus, &error);
    if (!monitor) {
        *why += error + "; ";
        return nullptr;
    }
    *why += std::string("chose GNOME's ") + dbus::MutterIdleMonitor::Name;
    return std::make_unique<GnomeIdleSource>(std::move(monitor));
}

// Tried last, so its note has no "; " after it and ends the chain.
std::unique_ptr<IdleSource> TryX11(std::string* why)
{
    std::string error;
    auto timer = x11::ScreenSaverTimer::Open(&error);
    if (!timer) {
        *why += "X11: " + error;
        return nullptr;
    }
    *why += "chose the X server's MIT-SCREEN-SAVER timer";
    return std::make_unique<X11IdleSource>(std::move(timer));
}

} // namespace

// why is appended to, never cleared. For example, with no WAYLAND_DISPLAY, a null bus and a
// working X server, it reads "no Wayland display; no session bus; chose the X server's
// MIT-SCREEN-SAVER timer".
std::unique_ptr<IdleSource> ChooseIdleSource(dbus::Bus* bus, std::string* why)
{
    if (auto source = TryWayland(why))
        return source;
    if (auto source = TryGnome(bus, why))
        return source;
    return TryX11(why);
}

} // namespace mironea::idle
