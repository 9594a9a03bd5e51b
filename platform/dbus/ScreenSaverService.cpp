// org.freedesktop.ScreenSaver for desktops where nobody else offers it.
#include "platform/dbus/ScreenSaverService.h"

#include <cstring>
#include <systemd/sd-bus.h>

namespace mironea::dbus {

namespace {

// Both paths share this interface and the same VTable and service.
constexpr const char* Interface = "org.freedesktop.ScreenSaver";
// Callers use either path; both lead to the same service.
constexpr const char* Paths[] = {"/org/freedesktop/ScreenSaver", "/ScreenSaver"};

// The caller's unique name; empty on a direct connection, which has no bus names.
std::string SenderOf(sd_bus_message* message)
{
    // Copied into a std::string because the sender text belongs to the message.
    const char* sender = sd_bus_message_get_sender(message);
    return sender ? sender : "";
}

} // namespace

// Each handler gets the service as userdata; UNPRIVILEGED lets any caller on the session bus
// invoke the method.
const sd_bus_vtable ScreenSaverService::VTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Inhibit", "ss", "u", ScreenSaverService::HandleInhibit, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("UnInhibit", "u", "", ScreenSaverService::HandleUnInhibit, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("SimulateUserActivity", "", "", ScreenSaverService::HandleSimulateUserActivity,
                  SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("GetActive", "", "b", ScreenSaverService::HandleGetActive, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL("ActiveChanged", "b", 0),
    SD_BUS_VTABLE_END,
};

std::unique_ptr<ScreenSaverService> ScreenSaverService::Claim(Bus& bus, std::string* error)
{
    // Objects are registered before the name is requested, so anyone finding the name finds the
    // methods too.
    std::unique_ptr<ScreenSaverService> service(new ScreenSaverService(bus));
    if (!service->Register(error))
        return nullptr;
    // Flags 0: no queueing for the name and no taking it from its owner, so an existing owner
    // yields -EEXIST.
    const int result = sd_bus_request_name(bus.Get(), Name, 0);
    if (result < 0) {
        if (error)
            *error = result == -EEXIST ? std::string(Name) + " is offered by another program"
                                       : std::string("cannot own ") + Name + ": " + std::strerror(-result);
        return nullptr;
    }
    return service;
}

bool ScreenSaverService::Register(std::string* error)
{
    for (int i = 0; i < 2; ++i) {
        // Both registrations pass this as userdata; a failure returns, and the slots made so far
        // are released by the destructor when Claim drops the service.
        const int result = sd_bus_add_object_vtable(bus_.Get(), &objectSlots_[i], Paths[i], Interface, VTable, this);
        if (result < 0) {
            if (error)
                *error = std::string("cannot offer ") + Paths[i] + ": " + std::strerror(-result);
            return false;
        }
    }
    // Follows every name on the bus; HandleNameOwnerChanged keeps only callers' unique names
    // leaving.
    const int result = sd_bus_match_signal(bus_.Get(), &ownerSlot_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                           "org.freedesktop.DBus", "NameOwnerChanged", HandleNameOwnerChanged, this);
    if (result < 0) {
        if (error)
            *error = std::string("cannot follow callers leaving the bus: ") + std::strerror(-result);
        return false;
    }
    return true;
}

ScreenSaverService::~ScreenSaverService()
{
    // The name goes first, so no new call is routed here while the objects are being removed.
    sd_bus_release_name(bus_.Get(), Name);
    for (sd_bus_slot* slot : objectSlots_)
        sd_bus_slot_unref(slot);
    sd_bus_slot_unref(ownerSlot_);
}

void ScreenSaverService::SetActive(bool active)
{
    // No signal when nothing changed, so repeated SetActive calls stay quiet.
    if (active == active_)
        return;
    active_ = active;
    // The signal is sent from the first path only.
    sd_bus_emit_signal(bus_.Get(), Paths[0], Interface, "ActiveChanged", "b", active ? 1 : 0);
}

void ScreenSaverService::Add(std::uint32_t cookie, Inhibition inhibition)
{
    // Taken before inserting: the callback fires only on the step from no inhibitions to one.
    const bool first = inhibitions_.empty();
    inhibitions_[cookie] = std::move(inhibition);
    if (first && inhibitedChanged_)
        inhibitedChanged_(true);
}

void ScreenSaverService::Remove(std::uint32_t cookie)
{
    // An unknown cookie erases nothing and fires no callback; false fires only when the last
    // inhibition goes.
    if (inhibitions_.erase(cookie) > 0 && inhibitions_.empty() && inhibitedChanged_)
        inhibitedChanged_(false);
}

void ScreenSaverService::RemoveCaller(const std::string& caller)
{
    // Inhibitions are kept in a std::map, and erasing one invalidates only its own iterator, so
    // the loop steps past an entry before Remove may erase it.
    for (auto it = inhibitions_.begin(); it != inhibitions_.end();) {
        const std::uint32_t cookie = it->first;
        const bool theirs = it->second.Caller == caller;
        ++it;
        if (theirs)
            Remove(cookie);
    }
}

int ScreenSaverService::HandleInhibit(sd_bus_message* message, void* self, sd_bus_error*)
{
    auto* service = static_cast<ScreenSaverService*>(self);
    const char* application = nullptr;
    const char* reason = nullptr;
    const int result = sd_bus_message_read(message, "ss", &application, &reason);
    // A negative result makes sd-bus send the caller an error reply.
    if (result < 0)
        return result;
    // Cookies are never zero, so a caller's "0 = none" cannot end someone else's inhibition.
    std::uint32_t cookie = ++service->lastCookie_;
    // Skips 0 after the counter wraps and any cookie still held: with lastCookie_ at 0xFFFFFFFF
    // the next is 0, skipped, then 1, or 2 if 1 is still held.
    while (cookie == 0 || service->inhibitions_.count(cookie))
        cookie = ++service->lastCookie_;
    // The caller's unique name is stored so UnInhibit and HandleNameOwnerChanged can match it
    // later.
    service->Add(cookie, {SenderOf(message), application, reason});
    return sd_bus_reply_method_return(message, "u", cookie);
}

int ScreenSaverService::HandleUnInhibit(sd_bus_message* message, void* self, sd_bus_error* error)
{
    auto* service = static_cast<ScreenSaverService*>(self);
    std::uint32_t cookie = 0;
    const int result = sd_bus_message_read(message, "u", &cookie);
    if (result < 0)
        return result;
    // A cookie that is unknown or belongs to another caller gets the same InvalidArgs error.
    const auto found = service->inhibitions_.find(cookie);
    // Only its caller ends an inhibition.
    if (found == service->inhibitions_.end() || found->second.Caller != SenderOf(message))
        return sd_bus_error_set(error, SD_BUS_ERROR_INVALID_ARGS, "No such inhibition of this caller");
    service->Remove(cookie);
    return sd_bus_reply_method_return(message, "");
}

int ScreenSaverService::HandleSimulateUserActivity(sd_bus_message* message, void* self, sd_bus_error*)
{
    auto* service = static_cast<ScreenSaverService*>(self);
    // The reply is sent whether or not a callback is set.
    if (service->userActivity_)
        service->userActivity_();
    return sd_bus_reply_method_return(message, "");
}

int ScreenSaverService::HandleGetActive(sd_bus_message* message, void* self, sd_bus_error*)
{
    // Answers from active_, the value last given to SetActive.
    return sd_bus_reply_method_return(message, "b", static_cast<ScreenSaverService*>(self)->active_ ? 1 : 0);
}

int ScreenSaverService::HandleNameOwnerChanged(sd_bus_message* message, void* self, sd_bus_error*)
{
    const char* name = nullptr;
    const char* oldOwner = nullptr;
    const char* newOwner = nullptr;
    // An unreadable signal is ignored; returning 0 lets other matches still see it.
    if (sd_bus_message_read(message, "sss", &name, &oldOwner, &newOwner) < 0)
        return 0;
    // Only unique names (":1.42") matter: a connection that drops a well-known name is still
    // there, while an empty new owner for a unique name means its connection has closed.
    if (name[0] == ':' && newOwner[0] == '\0')
        static_cast<ScreenSaverService*>(self)->RemoveCaller(name);
    return 0;
}

} // namespace mironea::dbus
