// The session lock of ext-session-lock-v1: while it holds, the compositor shows nothing but our
// lock surfaces and gives them every key. A lock that is never given back outlives the process:
// if we die, the session stays locked.
#pragma once

#include "platform/wayland/Connection.h"

#include <memory>

struct ext_session_lock_manager_v1;
struct ext_session_lock_v1;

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
    friend class SessionLockRole;
    SessionLock(Connection& connection, ext_session_lock_manager_v1* manager);
    static void HandleLocked(void* data, ext_session_lock_v1* lock);
    static void HandleFinished(void* data, ext_session_lock_v1* lock);

    Connection& connection_;
    ext_session_lock_manager_v1* manager_;
    ext_session_lock_v1* lock_;
    State state_ = State::Asked;
};

} // namespace mironea::wayland
