/*
 * Opens or adopts a connection to a Wayland compositor, then lists its globals with one roundtrip,
 * so that Globals and Bind work as soon as a factory returns. The registry listener keeps globals_
 * in step with later offers and withdrawals and passes each one on to the added_ and removed_
 * callbacks. Dispatch follows libwayland's prepare_read, then read_events or cancel_read sequence
 * with a zero-timeout poll, so it never waits. Roundtrip, by contrast, blocks until the compositor
 * has answered. The registry proxy is destroyed before the display is disconnected.
 */
#include "platform/wayland/Connection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

namespace mironea::wayland {

// wl_display_connect(nullptr) finds the compositor through the environment; on failure errno still
// holds the reason.
std::unique_ptr<Connection> Connection::Open(std::string* error)
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        *error = std::string("no Wayland compositor answers: ") + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. If ListGlobals fails, the
    // unique_ptr destroys the connection and so disconnects the display.
    std::unique_ptr<Connection> connection(new Connection(display));
    if (!connection->ListGlobals(error))
        return nullptr;
    return connection;
}

std::unique_ptr<Connection> Connection::Adopt(int socket, std::string* error)
{
    wl_display* display = wl_display_connect_to_fd(socket);
    if (!display) {
        // The socket is closed here on failure, and on success the display closes it at
        // disconnect, so the caller keeps it in neither case.
        close(socket);
        *error = "the socket does not lead to a Wayland compositor";
        return nullptr;
    }
    std::unique_ptr<Connection> connection(new Connection(display));
    if (!connection->ListGlobals(error))
        return nullptr;
    return connection;
}

Connection::Connection(wl_display* display)
    : display_(display)
{
}

Connection::~Connection()
{
    // ListGlobals always sets registry_, so this check only matters for a connection that never
    // got that far.
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

int Connection::Fd() const
{
    return wl_display_get_fd(display_);
}

bool Connection::ListGlobals(std::string* error)
{
    // One static listener serves every Connection; the `this` passed as data tells the instances
    // apart.
    static const wl_registry_listener listener = {
        .global = &Connection::HandleGlobal,
        .global_remove = &Connection::HandleGlobalRemove,
    };
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
    // The roundtrip makes the compositor send every current global before it returns, so globals_
    // is complete when Open returns. No added_ callback can be set yet, so these first globals
    // reach no callback.
    if (!Roundtrip()) {
        *error = "the Wayland compositor closed the connection";
        return false;
    }
    return true;
}

std::vector<Global> Connection::Globals(std::string_view interface) const
{
    // The list is a copy, so later removals from globals_ leave it as it is.
    std::vector<Global> found;
    for (const Global& global : globals_) {
        if (global.Interface == interface)
            found.push_back(global);
    }
    return found;
}

void* Connection::Bind(const Global& global, const wl_interface& interface, std::uint32_t maxVersion)
{
    // The global is looked up again by name, so one withdrawn since Globals() was called gives
    // null instead of a bind to a vanished name.
    auto offered = std::find_if(globals_.begin(), globals_.end(),
                                [&](const Global& g) { return g.Name == global.Name; });
    if (offered == globals_.end())
        return nullptr;
    // For example, offered version 4 with maxVersion 3 binds version 3, and offered 2 with
    // maxVersion 3 binds version 2.
    return wl_registry_bind(registry_, offered->Name, &interface, std::min(offered->Version, maxVersion));
}

bool Connection::Roundtrip()
{
    return wl_display_roundtrip(display_) >= 0;
}

bool Connection::Dispatch()
{
    // Events another call already read are handled before this thread may read on its own.
    while (wl_display_prepare_read(display_) != 0) {
        if (wl_display_dispatch_pending(display_) < 0)
            return false;
    }
    // A full socket (EAGAIN) is left for the next call; the compositor is reading meanwhile.
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display_);
        return false;
    }
    // With a zero timeout, poll answers at once whether the socket is readable.
    pollfd readable{.fd = Fd(), .events = POLLIN, .revents = 0};
    // Every successful prepare_read must end in exactly one read_events or cancel_read; the branch
    // picks one of them.
    if (poll(&readable, 1, 0) > 0) {
        if (wl_display_read_events(display_) < 0)
            return false;
    } else {
        wl_display_cancel_read(display_);
    }
    // Runs the listeners for whatever the read queued.
    return wl_display_dispatch_pending(display_) >= 0;
}

void Connection::HandleGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
                              std::uint32_t version)
{
    auto* self = static_cast<Connection*>(data);
    // The interface name is copied into the Global's std::string, so nothing keeps libwayland's
    // pointer after this event.
    self->globals_.push_back(Global{name, interface, version});
    if (self->added_)
        self->added_(self->globals_.back());
}

void Connection::HandleGlobalRemove(void* data, wl_registry*, std::uint32_t name)
{
    auto* self = static_cast<Connection*>(data);
    auto gone = std::find_if(self->globals_.begin(), self->globals_.end(),
                             [&](const Global& g) { return g.Name == name; });
    // A name that is not known is ignored.
    if (gone == self->globals_.end())
        return;
    // The global is copied before erase, so the callback sees what was removed.
    Global removed = *gone;
    self->globals_.erase(gone);
    if (self->removed_)
        self->removed_(removed);
}

} // namespace mironea::wayland
