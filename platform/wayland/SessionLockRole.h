// The role that makes an output's surface its lock surface while the session is locked.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/wayland/SurfaceRole.h"

struct ext_session_lock_surface_v1;

namespace mironea::wayland {

class SessionLock;

class SessionLockRole final : public SurfaceRole {
public:
    SessionLockRole(SessionLock& lock, wl_surface* surface, wl_output* output, Events events);
    ~SessionLockRole() override;
    const char* Name() const override { return "session lock surface"; }

private:
    static void HandleConfigure(void* data, ext_session_lock_surface_v1* lockSurface, std::uint32_t serial,
                                std::uint32_t width, std::uint32_t height);

    ext_session_lock_surface_v1* lockSurface_;
    Events events_;
};

// Lock surfaces of this lock for every output. The maker owns the lock, so the lock goes with the
// presenter that holds the maker, before the connection they share.
RoleMaker SessionLockRoles(std::shared_ptr<SessionLock> lock);

} // namespace mironea::wayland
