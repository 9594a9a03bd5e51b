// The session lock of ext-session-lock-v1: while it holds, the compositor shows nothing but our
// lock surfaces and gives them every key. A lock that is never given back outlives the process:
// if we die, the session stays locked.
#pragma once

#include "platform/wayland/Connection.h"

#include <cstdint>
#include <functional>
#include <memory>

struct ext_session_lock_manager_v1;
struct ext_session_lock_v1;
struct ext_session_lock_surface_v1;
struct wl_output;
struct wl_surface;

namespace mironea::wayland {

class SessionLock {
public:
    enum class State {
        Asked,    // no answer yet
        Locked,   // the session is ours
        Refused,  // another locker holds it, or the compositor said no
        Unlocked, // given back
    };

    // Whether the compositor offers a session lock at all.
    static bool Offered(const Connection& connection);
    // Asks for the lock; null when the compositor offers none.
    static std::unique_ptr<SessionLock> Request(Connection& connection);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    State Current() const { return state_; }
    // Gives the session back, and waits until the compositor has taken it (we may exit right after).
    // Only a held lock can be given back; otherwise nothing happens.
    void Unlock();

private:
    friend class LockSurface;
    SessionLock(Connection& connection, ext_session_lock_manager_v1* manager);
    static void HandleLocked(void* data, ext_session_lock_v1* lock);
    static void HandleFinished(void* data, ext_session_lock_v1* lock);

    Connection& connection_;
    ext_session_lock_manager_v1* manager_;
    ext_session_lock_v1* lock_;
    State state_ = State::Asked;
};

// The role that makes an output's surface its lock surface. Each configure is acknowledged before
// Configured is called, so the buffer the caller then commits answers it.
class LockSurface {
public:
    using Configured = std::function<void(std::uint32_t width, std::uint32_t height)>;

    LockSurface(SessionLock& lock, wl_surface* surface, wl_output* output, Configured configured);
    ~LockSurface();
    LockSurface(const LockSurface&) = delete;
    LockSurface& operator=(const LockSurface&) = delete;

private:
    static void HandleConfigure(void* data, ext_session_lock_surface_v1* lockSurface, std::uint32_t serial,
                                std::uint32_t width, std::uint32_t height);

    ext_session_lock_surface_v1* lockSurface_;
    Configured configured_;
};

} // namespace mironea::wayland
