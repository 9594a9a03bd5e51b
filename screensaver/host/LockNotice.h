// What the exit password does on this desktop, said once on standard error when it does not lock
// the session, so nobody takes the screensaver for a lock where it cannot be one.
#pragma once

#include <ostream>

namespace mironea::host {

enum class SessionLockOutcome {
    NotOffered, // X11, XWayland, or a Wayland compositor without the session lock
    Refused,    // another locker holds the session
    Held,       // the session is locked until the password is typed
};

void SayWhatThePasswordLocks(SessionLockOutcome outcome, std::ostream& out);

} // namespace mironea::host
