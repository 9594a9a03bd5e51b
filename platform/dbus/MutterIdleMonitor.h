// GNOME's idle monitor (org.gnome.Mutter.IdleMonitor on the session bus), on Wayland and X11. Mutter
// counts idle time itself and holds it back while a program inhibits idling through the session
// manager, so inhibitors are honoured without a word from us.
#pragma once

#include "platform/dbus/Bus.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <systemd/sd-bus.h>


namespace mironea::dbus {

class MutterIdleMonitor {
public:
    static constexpr const char* Name = "org.gnome.Mutter.IdleMonitor";

    // Null, with the reason in error, when nobody offers the monitor on this bus.
    static std::unique_ptr<MutterIdleMonitor> Open(Bus& bus, std::string* error);
    ~MutterIdleMonitor();
    MutterIdleMonitor(const MutterIdleMonitor&) = delete;
    MutterIdleMonitor& operator=(const MutterIdleMonitor&) = delete;

    void OnIdle(std::function<void()> callback) { idle_ = std::move(callback); }
    // Reports once no input has come for wait, counting from now, and again after each input.
    bool Watch(std::chrono::seconds wait, std::string* error);
    void Stop();
    // The monitor has left the bus: mutter, and with it the session, has ended.
    bool Gone() const { return gone_; }

private:
    explicit MutterIdleMonitor(Bus& bus) : bus_(bus) { }
    // Mutter counts an idle watch from the last input, so a session idle for long already would
    // report at once: the first watch adds the idle time so far, and the next input puts a plain one
    // in its place.
    bool AddIdleWatch(std::uint64_t milliseconds, std::string* error);
    bool AddUserActiveWatch(std::string* error);
    std::uint64_t IdleTimeSoFar();
    void RemoveWatch(std::uint32_t& watch);
    static int HandleWatchFired(sd_bus_message* message, void* self, sd_bus_error* error);
    static int HandleOwnerChanged(sd_bus_message* message, void* self, sd_bus_error* error);

    Bus& bus_;
    sd_bus_slot* firedSlot_ = nullptr;
    sd_bus_slot* ownerSlot_ = nullptr;
    bool gone_ = false;
    std::uint32_t watch_ = 0;
    std::uint32_t activeWatch_ = 0;
    std::uint64_t waitMilliseconds_ = 0;
    std::function<void()> idle_;
};

} // namespace mironea::dbus
