/*
 * Gives a wl_surface the lock-surface role of a session lock on one output, and hands out makers
 * that create such roles. Each role asks the lock's ext_session_lock_v1 object for a lock surface,
 * then hears the compositor's configure events, acknowledges each one and passes the size on
 * through Events::Configured. The maker holds the lock by shared_ptr, so every role it makes has a
 * live lock behind it.
 */
#include "platform/wayland/SessionLockRole.h"

#include "ext-session-lock-v1-client-protocol.h"
#include "platform/wayland/SessionLock.h"

namespace mironea::wayland {

// The lock surface comes from the lock's private protocol object, which SessionLock opens to this
// class as a friend.
SessionLockRole::SessionLockRole(SessionLock& lock, wl_surface* surface, wl_output* output, Events events)
    : lockSurface_(ext_session_lock_v1_get_lock_surface(lock.lock_, surface, output))
    , events_(std::move(events))
{
    // One static listener serves every role; this, passed as user data, tells HandleConfigure
    // which role an event belongs to.
    static const ext_session_lock_surface_v1_listener listener = {
        .configure = &SessionLockRole::HandleConfigure,
    };
    ext_session_lock_surface_v1_add_listener(lockSurface_, &listener, this);
}

SessionLockRole::~SessionLockRole()
{
    // Only the lock-surface object is destroyed; the wl_surface was handed in and stays with its
    // owner.
    ext_session_lock_surface_v1_destroy(lockSurface_);
}

// Acknowledged before the caller hears of the size, so the buffer it then commits answers it.
void SessionLockRole::HandleConfigure(void* data, ext_session_lock_surface_v1* lockSurface, std::uint32_t serial,
                                      std::uint32_t width, std::uint32_t height)
{
    auto* self = static_cast<SessionLockRole*>(data);
    ext_session_lock_surface_v1_ack_configure(lockSurface, serial);
    self->events_.Configured(static_cast<int>(width), static_cast<int>(height));
}

RoleMaker SessionLockRoles(std::shared_ptr<SessionLock> lock)
{
    // The lambda captures the shared_ptr, so each copy of the maker keeps the lock alive.
    return [lock = std::move(lock)](wl_surface* surface, wl_output* output,
                                    SurfaceRole::Events events) -> std::unique_ptr<SurfaceRole> {
        // A lock given back, refused or ended by the compositor takes no more surfaces.
        const SessionLock::State state = lock->Current();
        // Asked counts as usable, so lock surfaces can be set up while the compositor's answer is
        // still pending.
        if (state != SessionLock::State::Asked && state != SessionLock::State::Locked)
            return nullptr;
        return std::make_unique<SessionLockRole>(*lock, surface, output, std::move(events));
    };
}

} // namespace mironea::wayland
