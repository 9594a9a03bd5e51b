// One connection to the session bus (sd-bus), read beside other event sources with poll().
#include "platform/dbus/Bus.h"

#include <cstring>
#include <ctime>
#include <systemd/sd-bus.h>

namespace mironea::dbus {

std::unique_ptr<Bus> Bus::OpenSession(std::string* error)
{
    sd_bus* bus = nullptr;
    // sd-bus reports failure as a negative errno, hence strerror(-result) in the message.
    const int result = sd_bus_open_user(&bus);
    if (result < 0) {
        if (error)
            *error = std::string("no session bus: ") + std::strerror(-result);
        return nullptr;
    }
    // From here the Bus owns the connection and lets it go in its destructor.
    return std::unique_ptr<Bus>(new Bus(bus));
}

Bus::~Bus()
{
    // Sends whatever is still queued for sending before closing, so a last reply or signal still
    // leaves.
    sd_bus_flush_close_unref(bus_);
}

int Bus::Fd() const
{
    return sd_bus_get_fd(bus_);
}

short Bus::Events() const
{
    const int events = sd_bus_get_events(bus_);
    // A failed query, as on a closed connection, asks poll() to wait for nothing on the
    // descriptor.
    return static_cast<short>(events < 0 ? 0 : events);
}

int Bus::TimeoutMilliseconds() const
{
    std::uint64_t until = 0;
    // sd-bus gives the deadline as an absolute CLOCK_MONOTONIC time in microseconds, and
    // UINT64_MAX when there is none.
    if (sd_bus_get_timeout(bus_, &until) < 0 || until == UINT64_MAX)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t nowMicroseconds = std::uint64_t(now.tv_sec) * 1000000 + std::uint64_t(now.tv_nsec) / 1000;
    if (until <= nowMicroseconds)
        return 0;
    // Rounds up so poll() never wakes before the deadline: 1500 µs left gives (1500 + 999) / 1000
    // = 2 ms.
    return static_cast<int>((until - nowMicroseconds + 999) / 1000);
}

bool Bus::Process()
{
    for (;;) {
        // A positive result means one item was handled and more may wait; 0 means the queue is
        // empty, so the loop drains it without blocking.
        const int result = sd_bus_process(bus_, nullptr);
        if (result < 0)
            return false;
        if (result == 0)
            return sd_bus_is_open(bus_) > 0;
    }
}

bool Bus::HasOwner(const char* name)
{
    // A mask of 0 asks for no credentials, only whether the name currently has an owner.
    return sd_bus_get_name_creds(bus_, name, 0, nullptr) >= 0;
}

} // namespace mironea::dbus
