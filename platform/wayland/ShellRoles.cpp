/*
 * Binds one shell global and turns it into a RoleMaker that covers outputs. Bind prefers the wlr
 * layer shell and falls back to xdg_wm_base, so at most one of the two pointers is ever set, and
 * Maker picks its role type from which one it is. The makers capture the raw protocol pointer, not
 * the ShellRoles, so they are usable only while this object lives.
 */
#include "platform/wayland/ShellRoles.h"

#include <wayland-client.h>

#include "platform/wayland/Connection.h"
#include "platform/wayland/FullScreenToplevelRole.h"
#include "platform/wayland/LayerShellRole.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace mironea::wayland {

std::unique_ptr<ShellRoles> ShellRoles::Bind(Connection& connection, std::string* error)
{
    std::unique_ptr<ShellRoles> roles(new ShellRoles());
    // Only the first advertised layer shell is used; once it is bound, xdg_wm_base is never bound,
    // so Maker always gives layer-shell roles.
    if (auto layerShells = connection.Globals(zwlr_layer_shell_v1_interface.name); !layerShells.empty()) {
        roles->layerShell_ = connection.Bind<zwlr_layer_shell_v1>(layerShells.front(), zwlr_layer_shell_v1_interface, 4);
        return roles;
    }
    auto wmBases = connection.Globals(xdg_wm_base_interface.name);
    if (wmBases.empty()) {
        *error = "the Wayland compositor offers no shell to show a full-screen surface in";
        return nullptr;
    }
    roles->wmBase_ = connection.Bind<xdg_wm_base>(wmBases.front(), xdg_wm_base_interface, 2);
    // The compositor pings xdg_wm_base clients and may judge one that does not answer
    // unresponsive; each serial is answered at once, so no user data is needed.
    static const xdg_wm_base_listener listener = {
        .ping = [](void*, xdg_wm_base* wmBase, std::uint32_t serial) { xdg_wm_base_pong(wmBase, serial); },
    };
    xdg_wm_base_add_listener(roles->wmBase_, &listener, nullptr);
    return roles;
}

ShellRoles::~ShellRoles()
{
    if (layerShell_) {
        // Older layer-shell versions have no destroy request, so only the client-side proxy is
        // freed for them.
        if (zwlr_layer_shell_v1_get_version(layerShell_) >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION)
            zwlr_layer_shell_v1_destroy(layerShell_);
        else
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell_));
    }
    if (wmBase_)
        xdg_wm_base_destroy(wmBase_);
}

RoleMaker ShellRoles::Maker()
{
    if (layerShell_) {
        return [shell = layerShell_](wl_surface* surface, wl_output* output, SurfaceRole::Events events) {
            return std::make_unique<LayerShellRole>(shell, surface, output, std::move(events));
        };
    }
    // Reached only with wmBase_ set, since Bind returns null when neither shell is offered.
    return [shell = wmBase_](wl_surface* surface, wl_output* output, SurfaceRole::Events events) {
        return std::make_unique<FullScreenToplevelRole>(shell, surface, output, std::move(events));
    };
}

} // namespace mironea::wayland
