#include "platform/wayland/SessionLock.h"

#include "ext-session-lock-v1-client-protocol.h"

namespace mironea::wayland {

bool SessionLock::Offered(const Connection& connection)
{
    return !connection.Globals(ext_session_lock_manager_v1_interface.name).empty();
}

std::unique_ptr<SessionLock> SessionLock::Request(Connection& connection)
{
    auto globals = connection.Globals(ext_session_lock_manager_v1_interface.name);
    if (globals.empty())
        return nullptr;
    auto* manager = connection.Bind<ext_session_lock_manager_v1>(globals.front(), ext_session_lock_manager_v1_interface, 1);
    if (manager == nullptr)
        return nullptr;
    return std::unique_ptr<SessionLock>(new SessionLock(connection, manager));
}

SessionLock::SessionLock(Connection& connection, ext_session_lock_manager_v1* manager)
    : connection_(connection)
    , manager_(manager)
    , lock_(ext_session_lock_manager_v1_lock(manager))
{
    static const ext_session_lock_v1_listener listener = {
        .locked = &SessionLock::HandleLocked,
        .finished = &SessionLock::HandleFinished,
    };
    ext_session_lock_v1_add_listener(lock_, &listener, this);
}

// A held lock is left to the connection's end: the session stays locked without the password.
SessionLock::~SessionLock()
{
    if (state_ == State::Asked || state_ == State::Refused)
        ext_session_lock_v1_destroy(lock_);
    ext_session_lock_manager_v1_destroy(manager_);
}

void SessionLock::Unlock()
{
    if (state_ != State::Locked)
        return;
    ext_session_lock_v1_unlock_and_destroy(lock_);
    lock_ = nullptr;
    state_ = State::Unlocked;
    connection_.Roundtrip();
}

void SessionLock::HandleLocked(void* data, ext_session_lock_v1*)
{
    static_cast<SessionLock*>(data)->state_ = State::Locked;
}

// Before "locked": the lock is refused. After it, the compositor has ended the lock its own way
// and the protocol asks us to give it back.
void SessionLock::HandleFinished(void* data, ext_session_lock_v1*)
{
    auto* self = static_cast<SessionLock*>(data);
    if (self->state_ == State::Locked) {
        ext_session_lock_v1_unlock_and_destroy(self->lock_);
        self->lock_ = nullptr;
        self->state_ = State::Unlocked;
        return;
    }
    self->state_ = State::Refused;
}

} // namespace mironea::wayland
