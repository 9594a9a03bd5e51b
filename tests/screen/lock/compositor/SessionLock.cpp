/*
 * Implements ext-session-lock: the manager grants one lock at a time, a lock collects one lock
 * surface per output, and it becomes locked once every output's surface has committed a buffer of
 * the configured size. Each LockSurface hooks the Surface's OnCommit and OnDestroy, and each side
 * nulls its pointer to the other when it goes. The manager records the active lock and whether the
 * session is held without one, which refuses every later lock. The lock surface on output 0 takes
 * keyboard focus.
 */
#include "SessionLock.h"

#include "Log.h"
#include "Pictures.h"
#include "Pixels.h"
#include "Seat.h"
#include "Surfaces.h"
#include "ext-session-lock-v1-server-protocol.h"

#include <algorithm>
#include <string>
#include <wayland-server-protocol.h>

namespace {

struct SessionLock;

// Owner is null once the lock is gone and Target once the wl_surface is; Serial is that of the one
// configure, Frames counts accepted buffers.
struct LockSurface {
    wl_resource* Resource = nullptr;
    SessionLock* Owner = nullptr;
    Surface* Target = nullptr;
    const Output* Shows = nullptr;
    uint32_t Serial = 0;
    bool Acknowledged = false;
    int Frames = 0;
};

struct SessionLock {
    wl_resource* Resource = nullptr;
    bool Refused = false;
    bool Locked = false;
    std::vector<LockSurface*> Surfaces;
};

struct LockManager {
    wl_display* Display = nullptr;
    const std::vector<Output>* Outputs = nullptr;
    // True while the session stays locked with no live lock, from the start or after a locked
    // client left.
    bool HeldByAnother = false;
    SessionLock* Active = nullptr;
};
LockManager manager;

void Fail(wl_resource* resource, uint32_t code, const char* message)
{
    Log("error: %s", message);
    wl_resource_post_error(resource, code, "%s", message);
}

bool EveryOutputShown(const SessionLock& lock)
{
    // Duplicate outputs are refused, so equal counts mean one surface per output; two outputs with
    // Frames of 1 and 0 give false.
    return lock.Surfaces.size() == manager.Outputs->size()
        && std::ranges::all_of(lock.Surfaces, [](const LockSurface* s) { return s->Frames > 0; });
}

void CommitLockSurface(LockSurface& lockSurface, wl_resource* buffer)
{
    // Commits after the lock is gone are ignored.
    if (lockSurface.Owner == nullptr)
        return;
    SessionLock& lock = *lockSurface.Owner;
    if (!lockSurface.Acknowledged)
        return Fail(lockSurface.Resource, EXT_SESSION_LOCK_SURFACE_V1_ERROR_COMMIT_BEFORE_FIRST_ACK,
            "a commit before the first ack_configure");
    if (buffer == nullptr || wl_shm_buffer_get(buffer) == nullptr)
        return Fail(lockSurface.Resource, EXT_SESSION_LOCK_SURFACE_V1_ERROR_NULL_BUFFER, "a commit without a buffer");
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    int width = wl_shm_buffer_get_width(shm);
    int height = wl_shm_buffer_get_height(shm);
    // The size is in surface coordinates: for a 1280x800 output a 2560x1600 buffer at scale 2
    // passes.
    const Size size = SurfaceSize(*lockSurface.Target, buffer);
    if (size.Width != lockSurface.Shows->Width || size.Height != lockSurface.Shows->Height)
        return Fail(lockSurface.Resource, EXT_SESSION_LOCK_SURFACE_V1_ERROR_DIMENSIONS_MISMATCH,
            "a buffer of another size than configured");
    ++lockSurface.Frames;
    KeepPicture(lockSurface.Shows->Index, buffer);
    Log("frame output=%d %dx%d %s", lockSurface.Shows->Index, width, height, HasLight(buffer) ? "lit" : "dark");
    // Locked is sent once, by the commit that completes the last output; a refused lock never
    // sends it.
    if (!lock.Refused && !lock.Locked && EveryOutputShown(lock)) {
        lock.Locked = true;
        ext_session_lock_v1_send_locked(lock.Resource);
        Log("locked");
    }
}

void AckConfigure(wl_client*, wl_resource* resource, uint32_t serial)
{
    auto* lockSurface = static_cast<LockSurface*>(wl_resource_get_user_data(resource));
    // Only the serial of the one configure is accepted.
    if (serial != lockSurface->Serial)
        return Fail(resource, EXT_SESSION_LOCK_SURFACE_V1_ERROR_INVALID_SERIAL, "an ack_configure of an unknown serial");
    lockSurface->Acknowledged = true;
    Log("ack output=%d", lockSurface->Shows->Index);
}

void DestroyResource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

const struct ext_session_lock_surface_v1_interface lockSurfaceRequests = { DestroyResource, AckConfigure };

void ForgetLockSurface(wl_resource* resource)
{
    auto* lockSurface = static_cast<LockSurface*>(wl_resource_get_user_data(resource));
    // The lock forgets the surface and the Surface drops its hooks, so neither calls into freed
    // memory.
    if (lockSurface->Owner != nullptr)
        std::erase(lockSurface->Owner->Surfaces, lockSurface);
    if (lockSurface->Target != nullptr) {
        lockSurface->Target->OnCommit = nullptr;
        lockSurface->Target->OnDestroy = nullptr;
    }
    delete lockSurface;
}

void GetLockSurface(wl_client* client, wl_resource* resource, uint32_t id, wl_resource* surfaceResource,
    wl_resource* outputResource)
{
    auto* lock = static_cast<SessionLock*>(wl_resource_get_user_data(resource));
    Surface* surface = SurfaceFrom(surfaceResource);
    const Output* output = OutputFrom(outputResource);
    if (surface->HasRole)
        return Fail(resource, EXT_SESSION_LOCK_V1_ERROR_ROLE, "a lock surface on a surface that has a role");
    if (std::ranges::any_of(lock->Surfaces, [output](const LockSurface* s) { return s->Shows == output; }))
        return Fail(resource, EXT_SESSION_LOCK_V1_ERROR_DUPLICATE_OUTPUT, "a second lock surface for one output");
    // In field order: Resource set below, the lock, the surface, the output, and the serial of the
    // configure sent below.
    auto* lockSurface = new LockSurface { nullptr, lock, surface, output, wl_display_next_serial(manager.Display) };
    lockSurface->Resource = wl_resource_create(client, &ext_session_lock_surface_v1_interface, 1, id);
    wl_resource_set_implementation(lockSurface->Resource, &lockSurfaceRequests, lockSurface, ForgetLockSurface);
    lock->Surfaces.push_back(lockSurface);
    surface->HasRole = true;
    surface->Label = "lock output=" + std::to_string(output->Index);
    surface->Shows = output;
    surface->OnCommit = [lockSurface](Surface&, wl_resource* buffer) { CommitLockSurface(*lockSurface, buffer); };
    // If the wl_surface goes first, focus leaves output 0's surface and the lock surface lives on
    // without a target.
    surface->OnDestroy = [lockSurface] {
        if (lockSurface->Shows->Index == 0)
            FocusKeyboard(nullptr);
        lockSurface->Target = nullptr;
    };
    Log("lock surface output=%d", output->Index);
    ext_session_lock_surface_v1_send_configure(lockSurface->Resource, lockSurface->Serial,
        static_cast<uint32_t>(output->Width), static_cast<uint32_t>(output->Height));
    if (output->Index == 0)
        FocusKeyboard(surfaceResource);
}

void DestroyLock(wl_client*, wl_resource* resource)
{
    auto* lock = static_cast<SessionLock*>(wl_resource_get_user_data(resource));
    // A locked session can be left only by unlock_and_destroy.
    if (lock->Locked)
        return Fail(resource, EXT_SESSION_LOCK_V1_ERROR_INVALID_DESTROY, "destroy while locked");
    Log("lock destroyed");
    wl_resource_destroy(resource);
}

void UnlockAndDestroy(wl_client*, wl_resource* resource)
{
    auto* lock = static_cast<SessionLock*>(wl_resource_get_user_data(resource));
    if (!lock->Locked)
        return Fail(resource, EXT_SESSION_LOCK_V1_ERROR_INVALID_UNLOCK, "unlock_and_destroy before locked");
    // Cleared first so ForgetLock does not mark the session as held.
    lock->Locked = false;
    Log("unlocked");
    wl_resource_destroy(resource);
}

const struct ext_session_lock_v1_interface lockRequests = { DestroyLock, GetLockSurface, UnlockAndDestroy };

// A client that goes away while locked leaves the session locked.
void ForgetLock(wl_resource* resource)
{
    auto* lock = static_cast<SessionLock*>(wl_resource_get_user_data(resource));
    if (lock->Locked)
        Log("the locker went away: the session stays locked");
    // Lock surfaces may outlive the lock; a null Owner makes their commits no-ops.
    for (LockSurface* lockSurface : lock->Surfaces)
        lockSurface->Owner = nullptr;
    if (manager.Active == lock) {
        // Only the active lock can leave the session held; destroying a refused lock leaves the
        // manager alone.
        manager.HeldByAnother = lock->Locked;
        manager.Active = nullptr;
    }
    delete lock;
}

void Lock(wl_client* client, wl_resource*, uint32_t id)
{
    auto* lock = new SessionLock;
    // A refused lock still gets its resource, so the client can destroy it after finished.
    lock->Resource = wl_resource_create(client, &ext_session_lock_v1_interface, 1, id);
    wl_resource_set_implementation(lock->Resource, &lockRequests, lock, ForgetLock);
    // A second lock is refused while another lives, locked or not.
    if (manager.HeldByAnother || manager.Active != nullptr) {
        Log("lock refused");
        lock->Refused = true;
        ext_session_lock_v1_send_finished(lock->Resource);
        return;
    }
    manager.Active = lock;
    Log("lock");
}

const struct ext_session_lock_manager_v1_interface managerRequests = { DestroyResource, Lock };

void BindManager(wl_client* client, void*, uint32_t, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &ext_session_lock_manager_v1_interface, 1, id);
    wl_resource_set_implementation(resource, &managerRequests, nullptr, nullptr);
}

} // namespace

bool EndLock()
{
    SessionLock* lock = manager.Active;
    if (lock == nullptr || !lock->Locked)
        return false;
    // Locked stays true, so the client's answering unlock_and_destroy is accepted and frees the
    // session.
    ext_session_lock_v1_send_finished(lock->Resource);
    Log("lock ended");
    return true;
}

void CreateSessionLockManager(wl_display* display, const std::vector<Output>& outputs, bool heldByAnother)
{
    manager.Display = display;
    // Only a pointer is kept, so the outputs vector must outlive the manager.
    manager.Outputs = &outputs;
    manager.HeldByAnother = heldByAnother;
    wl_global_create(display, &ext_session_lock_manager_v1_interface, 1, nullptr, BindManager);
}
