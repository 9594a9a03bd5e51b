#pragma once

#include "Outputs.h"

#include <vector>
#include <wayland-server-core.h>

// ext_session_lock_manager_v1. A lock is granted unless the compositor was started as already
// locked by another program (then the lock is finished at once); it becomes "locked" when every
// output shows a buffer of its lock surface. Every fault of the client is a protocol error and a
// line "error: …" in the log.
void CreateSessionLockManager(wl_display* display, const std::vector<Output>& outputs, bool heldByAnother);

// Ends the held lock the compositor's own way ("finished" after "locked"); false when none is held.
// The client must then answer with unlock_and_destroy.
bool EndLock();
