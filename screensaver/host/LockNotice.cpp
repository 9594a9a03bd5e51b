/*
 * Writes one line to the given stream telling what the exit password does when Mironea could not
 * lock the session, either because the desktop offers no lock or because another program holds it.
 * It writes nothing when the lock is held.
 */
#include "screensaver/host/LockNotice.h"

namespace mironea::host {

void SayWhatThePasswordLocks(gfx::SessionLockOutcome outcome, std::ostream& out)
{
    switch (outcome) {
    case gfx::SessionLockOutcome::NotOffered:
        out << "Mironea: this desktop cannot be locked by Mironea: the exit password only ends the screensaver; "
               "it does not lock the screen.\n";
        break;
    case gfx::SessionLockOutcome::Refused:
        out << "Mironea: another program holds the session lock: Mironea runs as an ordinary screensaver, and the "
               "exit password only ends it.\n";
        break;
    // The session really is locked here, so there is nothing to warn about.
    case gfx::SessionLockOutcome::Held:
        break;
    }
}

} // namespace mironea::host
