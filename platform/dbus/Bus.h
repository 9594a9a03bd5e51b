// One connection to the session bus (sd-bus), read beside other event sources with poll().
#pragma once

#include <memory>
#include <string>

struct sd_bus;

namespace mironea::dbus {

class Bus {
public:
    // The bus DBUS_SESSION_BUS_ADDRESS names (else $XDG_RUNTIME_DIR/bus); null, with the reason in
    // error, when there is none.
    static std::unique_ptr<Bus> OpenSession(std::string* error);
    ~Bus();
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    sd_bus* Get() { return bus_; }
    // For poll(): the descriptor, the events to wait for and how long at most (-1: no limit).
    int Fd() const;
    short Events() const;
    int TimeoutMilliseconds() const;
    // Handles everything that has arrived, never waiting; false when the bus has gone.
    bool Process();
    bool HasOwner(const char* name);

private:
    explicit Bus(sd_bus* bus) : bus_(bus) { }
    sd_bus* bus_;
};

} // namespace mironea::dbus
