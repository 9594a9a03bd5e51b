// GNOME's idle monitor (org.gnome.Mutter.IdleMonitor on the session bus).
#include "platform/dbus/MutterIdleMonitor.h"

#include <cstring>
#include <systemd/sd-bus.h>

namespace mironea::dbus {

namespace {

constexpr const char* Path = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* Interface = "org.gnome.Mutter.IdleMonitor";

} // namespace

std::unique_ptr<MutterIdleMonitor> MutterIdleMonitor::Open(Bus& bus, std::string* error)
{
    // Checked first so no matches or watches are set up against a service that is not there.
    if (!bus.HasOwner(Name)) {
        if (error)
            *error = std::string("nobody offers ") + Name;
        return nullptr;
    }
    std::unique_ptr<MutterIdleMonitor> monitor(new MutterIdleMonitor(bus));
    // Matches WatchFired only from the owner of Name; the slot lives in the monitor and is
    // released in its destructor, so the handler stops with the monitor.
    int result = sd_bus_match_signal(
        bus.Get(), &monitor->firedSlot_, Name, Path, Interface, "WatchFired", HandleWatchFired, monitor.get());
    // NameOwnerChanged for the monitor's name lets HandleOwnerChanged notice when mutter leaves
    // the bus.
    if (result >= 0)
        result = sd_bus_add_match(bus.Get(), &monitor->ownerSlot_,
                                  "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',"
                                  "arg0='org.gnome.Mutter.IdleMonitor'",
                                  HandleOwnerChanged, monitor.get());
    if (result < 0) {
        if (error)
            *error = std::string("cannot follow the idle monitor: ") + std::strerror(-result);
        // Dropping monitor here runs the destructor: no watch exists yet, so Stop sends nothing,
        // and the slots made so far are released.
        return nullptr;
    }
    return monitor;
}

MutterIdleMonitor::~MutterIdleMonitor()
{
    // Once the monitor has left the bus there is no one to ask to remove the watches.
    if (!gone_)
        Stop();
    sd_bus_slot_unref(firedSlot_);
    sd_bus_slot_unref(ownerSlot_);
}

bool MutterIdleMonitor::Watch(std::chrono::seconds wait, std::string* error)
{
    // Clears any earlier pair first, so calling Watch again never leaves old watches firing.
    Stop();
    waitMilliseconds_ = static_cast<std::uint64_t>(wait.count()) * 1000;
    // Example: wait 300 s is 300000 ms; with 120000 ms idle so far the first watch asks for
    // 420000, i.e. 300 s from now. If the idle watch fails, no active watch is added.
    return AddIdleWatch(IdleTimeSoFar() + waitMilliseconds_, error) && AddUserActiveWatch(error);
}

void MutterIdleMonitor::Stop()
{
    RemoveWatch(watch_);
    RemoveWatch(activeWatch_);
}

bool MutterIdleMonitor::AddIdleWatch(std::uint64_t milliseconds, std::string* error)
{
    sd_bus_error callError = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    // The threshold goes as a uint64 ("t"); the reply's uint32 id lands in watch_, which
    // WatchFired is later compared with.
    int result = sd_bus_call_method(bus_.Get(), Name, Path, Interface, "AddIdleWatch", &callError, &reply, "t",
                                    milliseconds);
    if (result >= 0)
        result = sd_bus_message_read(reply, "u", &watch_);
    // The bus error's own text is preferred, as it says why mutter refused; otherwise the errno
    // text.
    if (result < 0 && error)
        *error = std::string("the idle monitor refused a watch: ")
            + (callError.message ? callError.message : std::strerror(-result));
    sd_bus_error_free(&callError);
    sd_bus_message_unref(reply);
    return result >= 0;
}

bool MutterIdleMonitor::AddUserActiveWatch(std::string* error)
{
    sd_bus_error callError = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int result = sd_bus_call_method(bus_.Get(), Name, Path, Interface, "AddUserActiveWatch", &callError, &reply, "");
    if (result >= 0)
        result = sd_bus_message_read(reply, "u", &activeWatch_);
    if (result < 0 && error)
        *error = std::string("the idle monitor refused a watch: ")
            + (callError.message ? callError.message : std::strerror(-result));
    sd_bus_error_free(&callError);
    sd_bus_message_unref(reply);
    return result >= 0;
}

std::uint64_t MutterIdleMonitor::IdleTimeSoFar()
{
    sd_bus_message* reply = nullptr;
    std::uint64_t milliseconds = 0;
    // On any failure the idle time stays 0, so the first watch simply counts from the last input.
    if (sd_bus_call_method(bus_.Get(), Name, Path, Interface, "GetIdletime", nullptr, &reply, "") >= 0)
        sd_bus_message_read(reply, "t", &milliseconds);
    sd_bus_message_unref(reply);
    return milliseconds;
}

void MutterIdleMonitor::RemoveWatch(std::uint32_t& watch)
{
    // 0 marks "no watch", so removing twice, or before any Watch, sends nothing.
    if (watch == 0)
        return;
    // The result is ignored; the id is forgotten either way.
    sd_bus_call_method(bus_.Get(), Name, Path, Interface, "RemoveWatch", nullptr, nullptr, "u", watch);
    watch = 0;
}

int MutterIdleMonitor::HandleWatchFired(sd_bus_message* message, void* self, sd_bus_error*)
{
    auto* monitor = static_cast<MutterIdleMonitor*>(self);
    std::uint32_t id = 0;
    // An id of 0 would match a cleared field, so it is dropped along with unreadable messages.
    if (sd_bus_message_read(message, "u", &id) < 0 || id == 0)
        return 0;
    if (id == monitor->activeWatch_) {
        // An active watch fires once; from this input on, a plain idle watch counts right.
        monitor->activeWatch_ = 0;
        // Replaces the watch that included the earlier idle time with a plain one of
        // waitMilliseconds_, counted from this input.
        monitor->RemoveWatch(monitor->watch_);
        monitor->AddIdleWatch(monitor->waitMilliseconds_, nullptr);
    } else if (id == monitor->watch_ && monitor->idle_) {
        monitor->idle_();
    }
    // Returning 0 lets other matches see the same signal.
    return 0;
}

int MutterIdleMonitor::HandleOwnerChanged(sd_bus_message* message, void* self, sd_bus_error*)
{
    const char* name = nullptr;
    const char* oldOwner = nullptr;
    const char* newOwner = nullptr;
    // An empty new owner means the name was given up, i.e. mutter left the bus.
    if (sd_bus_message_read(message, "sss", &name, &oldOwner, &newOwner) >= 0 && newOwner[0] == '\0')
        static_cast<MutterIdleMonitor*>(self)->gone_ = true;
    return 0;
}

} // namespace mironea::dbus
