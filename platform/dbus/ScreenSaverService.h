// org.freedesktop.ScreenSaver for desktops where nobody else offers it: browsers and video players
// ask it not to start the screensaver (Inhibit / UnInhibit with a cookie), report activity
// (SimulateUserActivity) and ask whether it runs (GetActive). An inhibition ends with its caller's
// connection, so a player that crashes cannot hold the screensaver back for ever.
#pragma once

#include "platform/dbus/Bus.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <systemd/sd-bus.h>


namespace mironea::dbus {

class ScreenSaverService {
public:
    static constexpr const char* Name = "org.freedesktop.ScreenSaver";

    // Null, with the reason in error, when another program owns the name already.
    static std::unique_ptr<ScreenSaverService> Claim(Bus& bus, std::string* error);
    ~ScreenSaverService();
    ScreenSaverService(const ScreenSaverService&) = delete;
    ScreenSaverService& operator=(const ScreenSaverService&) = delete;

    // Runs when the first inhibition starts (true) and when the last one ends (false).
    void OnInhibitedChanged(std::function<void(bool)> callback) { inhibitedChanged_ = std::move(callback); }
    void OnUserActivity(std::function<void()> callback) { userActivity_ = std::move(callback); }
    bool Inhibited() const { return !inhibitions_.empty(); }
    // Whether the screensaver is on screen; GetActive answers it and ActiveChanged tells of a change.
    void SetActive(bool active);

private:
    struct Inhibition {
        std::string Caller; // the unique bus name, as ":1.42"
        std::string Application;
        std::string Reason;
    };

    explicit ScreenSaverService(Bus& bus) : bus_(bus) { }
    bool Register(std::string* error);
    void Add(std::uint32_t cookie, Inhibition inhibition);
    void Remove(std::uint32_t cookie);
    void RemoveCaller(const std::string& caller);

    static int HandleInhibit(sd_bus_message* message, void* self, sd_bus_error* error);
    static int HandleUnInhibit(sd_bus_message* message, void* self, sd_bus_error* error);
    static int HandleSimulateUserActivity(sd_bus_message* message, void* self, sd_bus_error* error);
    static int HandleGetActive(sd_bus_message* message, void* self, sd_bus_error* error);
    static int HandleNameOwnerChanged(sd_bus_message* message, void* self, sd_bus_error* error);
    static const sd_bus_vtable VTable[];

    Bus& bus_;
    sd_bus_slot* objectSlots_[2] = {nullptr, nullptr};
    sd_bus_slot* ownerSlot_ = nullptr;
    std::map<std::uint32_t, Inhibition> inhibitions_;
    std::uint32_t lastCookie_ = 0;
    bool active_ = false;
    std::function<void(bool)> inhibitedChanged_;
    std::function<void()> userActivity_;
};

} // namespace mironea::dbus
