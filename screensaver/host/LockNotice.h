// What the exit password does on this desktop, said once on standard error when it does not lock
// the session, so nobody takes the screensaver for a lock where it cannot be one.
#pragma once

#include "platform/gfx/SessionLockOutcome.h"

#include <ostream>

namespace mironea::host {

void SayWhatThePasswordLocks(gfx::SessionLockOutcome outcome, std::ostream& out);

} // namespace mironea::host
