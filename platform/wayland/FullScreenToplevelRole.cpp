/*
 * Gives a surface the xdg_toplevel role and asks for full screen on one output. The toplevel
 * configure only stores the size it is given. The xdg_surface configure that closes each sequence
 * acks it and reports that stored size. A close request is passed straight on, and the destructor
 * undoes creation in reverse order.
 */
#include "platform/wayland/FullScreenToplevelRole.h"

#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"

namespace mironea::wayland {

FullScreenToplevelRole::FullScreenToplevelRole(xdg_wm_base* shell, wl_surface* surface, wl_output* output,
                                               Events events)
    : xdgSurface_(xdg_wm_base_get_xdg_surface(shell, surface))
    , toplevel_(xdg_surface_get_toplevel(xdgSurface_))
    , events_(std::move(events))
{
    static const xdg_surface_listener surfaceListener = {
        .configure = [](void* data, xdg_surface* xdgSurface, std::uint32_t serial) {
            auto* self = static_cast<FullScreenToplevelRole*>(data);
            xdg_surface_ack_configure(xdgSurface, serial);
            // The toplevel configure comes before its xdg_surface configure, so width_ and height_
            // already hold that sequence's size. A 0 passes through as is.
            self->events_.Configured(self->width_, self->height_);
        },
    };
    static const xdg_toplevel_listener toplevelListener = {
        .configure = [](void* data, xdg_toplevel*, std::int32_t width, std::int32_t height, wl_array*) {
            auto* self = static_cast<FullScreenToplevelRole*>(data);
            self->width_ = width;
            // A 0 here means the compositor leaves that dimension to the client.
            self->height_ = height;
        },
        .close = [](void* data, xdg_toplevel*) { static_cast<FullScreenToplevelRole*>(data)->events_.CloseRequested(); },
        .configure_bounds = [](void*, xdg_toplevel*, std::int32_t, std::int32_t) {},
        .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {},
    };
    xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_title(toplevel_, "Mironea");
    xdg_toplevel_set_app_id(toplevel_, "mironea");
    xdg_toplevel_set_fullscreen(toplevel_, output);
    // This first commit carries no buffer; under xdg-shell it asks for the first configure, which
    // must be acked before any buffer is attached.
    wl_surface_commit(surface);
}

FullScreenToplevelRole::~FullScreenToplevelRole()
{
    // The toplevel goes before the xdg_surface it was made from, as xdg-shell requires.
    xdg_toplevel_destroy(toplevel_);
    xdg_surface_destroy(xdgSurface_);
}

} // namespace mironea::wayland
