/*
 * Binds the compositor's idle-inhibit manager and keeps at most one inhibitor, tied to the surface
 * last passed to Follow. Each change of surface destroys the old inhibitor before creating the
 * next. The destructor drops the inhibitor before the manager.
 */
#include "platform/wayland/IdleInhibitor.h"

#include <wayland-client.h>

#include "idle-inhibit-unstable-v1-client-protocol.h"
#include "platform/wayland/Connection.h"

namespace mironea::wayland {

std::unique_ptr<IdleInhibitor> IdleInhibitor::Bind(Connection& connection)
{
    // Only the first offered manager is used, at version 1.
    const auto offered = connection.Globals(zwp_idle_inhibit_manager_v1_interface.name);
    if (offered.empty())
        return nullptr;
    auto* manager =
        connection.Bind<zwp_idle_inhibit_manager_v1>(offered.front(), zwp_idle_inhibit_manager_v1_interface, 1);
    if (!manager)
        return nullptr;
    return std::unique_ptr<IdleInhibitor>(new IdleInhibitor(manager));
}

IdleInhibitor::~IdleInhibitor()
{
    // The inhibitor must go before the manager that created it.
    Follow(nullptr);
    zwp_idle_inhibit_manager_v1_destroy(manager_);
}

void IdleInhibitor::Follow(wl_surface* surface)
{
    // Passing the same surface again, null included, changes nothing and does not recreate the
    // inhibitor.
    if (surface == surface_)
        return;
    if (inhibitor_)
        zwp_idle_inhibitor_v1_destroy(inhibitor_);
    inhibitor_ = surface ? zwp_idle_inhibit_manager_v1_create_inhibitor(manager_, surface) : nullptr;
    surface_ = surface;
}

} // namespace mironea::wayland
