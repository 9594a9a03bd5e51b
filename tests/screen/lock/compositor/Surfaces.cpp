/*
 * Implements wl_compositor: each wl_surface owns a Surface that holds attach, scale and viewport
 * changes until commit. Commit applies them, hands the buffer to the role's OnCommit hook, fires
 * OnFirstBuffer once, releases the buffer at once and queues the surface's frame callbacks. One
 * timer, armed whenever callbacks wait, answers all of them about 16 ms later. Roles and
 * extensions reach the Surface through the resource's user data.
 */
#include "Surfaces.h"

#include "Log.h"

#include <algorithm>
#include <string>
#include <wayland-server-protocol.h>

namespace {

constexpr int RefreshMilliseconds = 16;

// Frame callbacks of the last commits, all answered on the next refresh.
struct FramePacer {
    wl_event_source* Timer = nullptr;
    std::vector<wl_resource*> Waiting;
};
FramePacer pacer;

// A callback destroyed before its refresh leaves the queue.
void ForgetCallback(wl_resource* callback)
{
    std::erase(pacer.Waiting, callback);
}

int Refresh(void*)
{
    // The queue is moved out and each destructor cleared, so destroying a callback does not run
    // ForgetCallback against the list.
    auto callbacks = std::move(pacer.Waiting);
    pacer.Waiting.clear();
    for (wl_resource* callback : callbacks) {
        wl_resource_set_destructor(callback, nullptr);
        wl_callback_send_done(callback, 0);
        wl_resource_destroy(callback);
    }
    // Not re-armed here; the next commit with callbacks arms the timer.
    return 0;
}

void Attach(wl_client*, wl_resource* resource, wl_resource* buffer, int32_t, int32_t)
{
    Surface* surface = SurfaceFrom(resource);
    // BufferAttached marks that this attach belongs to the next commit; a commit without an attach
    // passes nullptr.
    surface->PendingBuffer = buffer;
    surface->BufferAttached = true;
}

void Damage(wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) { }

void Frame(wl_client* client, wl_resource* resource, uint32_t id)
{
    wl_resource* callback = wl_resource_create(client, &wl_callback_interface, 1, id);
    wl_resource_set_implementation(callback, nullptr, nullptr, ForgetCallback);
    SurfaceFrom(resource)->PendingFrames.push_back(callback);
}

void SetRegion(wl_client*, wl_resource*, wl_resource*) { }

void LogBuffer(const Surface& surface, wl_resource* buffer)
{
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    if (surface.Label.empty() || shm == nullptr)
        return;
    std::string viewport = "none";
    if (surface.Destination.Width > 0)
        viewport = std::to_string(surface.Destination.Width) + "x" + std::to_string(surface.Destination.Height);
    Log("commit %s buffer=%dx%d scale=%d viewport=%s", surface.Label.c_str(), wl_shm_buffer_get_width(shm),
        wl_shm_buffer_get_height(shm), surface.BufferScale, viewport.c_str());
}

void Commit(wl_client*, wl_resource* resource)
{
    Surface* surface = SurfaceFrom(resource);
    wl_resource* buffer = surface->BufferAttached ? surface->PendingBuffer : nullptr;
    // Scale and destination are applied before the role's hook, so SurfaceSize there sees this
    // commit's values.
    surface->BufferScale = surface->PendingBufferScale;
    surface->Destination = surface->PendingDestination;
    if (buffer != nullptr)
        LogBuffer(*surface, buffer);
    if (surface->OnCommit)
        surface->OnCommit(*surface, buffer);
    // Runs only on the first commit with a buffer, after the role has seen it.
    if (buffer != nullptr && !surface->ShownBuffer) {
        surface->ShownBuffer = true;
        if (surface->OnFirstBuffer)
            surface->OnFirstBuffer(*surface);
    }
    // Released at once: roles read the buffer inside OnCommit, so the client may reuse it.
    if (buffer != nullptr)
        wl_buffer_send_release(buffer);
    surface->PendingBuffer = nullptr;
    surface->BufferAttached = false;
    for (wl_resource* callback : surface->PendingFrames)
        pacer.Waiting.push_back(callback);
    surface->PendingFrames.clear();
    // Each commit with waiting callbacks sets the timer to 16 ms from now.
    if (!pacer.Waiting.empty())
        wl_event_source_timer_update(pacer.Timer, RefreshMilliseconds);
}

void SetBufferTransform(wl_client*, wl_resource*, int32_t) { }
void SetBufferScale(wl_client*, wl_resource* resource, int32_t scale)
{
    // Scales below 1 are a protocol error; a valid scale applies at the next commit.
    if (scale < 1)
        return wl_resource_post_error(resource, WL_SURFACE_ERROR_INVALID_SCALE, "buffer scale %d", scale);
    SurfaceFrom(resource)->PendingBufferScale = scale;
}
void Offset(wl_client*, wl_resource*, int32_t, int32_t) { }
void DestroyResource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

// Handlers follow the wl_surface request order through offset; both region requests and both
// damage requests are ignored.
const struct wl_surface_interface surfaceRequests = {
    DestroyResource, Attach, Damage, Frame, SetRegion, SetRegion, Commit, SetBufferTransform,
    SetBufferScale, Damage, Offset,
};

void DestroySurface(wl_resource* resource)
{
    Surface* surface = SurfaceFrom(resource);
    // The role's hook runs first, so it can clear its pointer to this Surface.
    if (surface->OnDestroy)
        surface->OnDestroy();
    // Viewport and fractional-scale objects may outlive the surface; clearing their user data
    // tells their handlers it is gone.
    for (wl_resource* extension : { surface->Viewport, surface->FractionalScale }) {
        if (extension != nullptr)
            wl_resource_set_user_data(extension, nullptr);
    }
    // Callbacks not yet committed go with the surface; ForgetCallback finds nothing of them in the
    // queue.
    for (wl_resource* callback : surface->PendingFrames)
        wl_resource_destroy(callback);
    delete surface;
}

void CreateSurface(wl_client* client, wl_resource* compositor, uint32_t id)
{
    auto* surface = new Surface;
    surface->Resource = wl_resource_create(client, &wl_surface_interface, wl_resource_get_version(compositor), id);
    wl_resource_set_implementation(surface->Resource, &surfaceRequests, surface, DestroySurface);
}

void RegionChange(wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) { }

const struct wl_region_interface regionRequests = { DestroyResource, RegionChange, RegionChange };

void CreateRegion(wl_client* client, wl_resource* compositor, uint32_t id)
{
    wl_resource* region = wl_resource_create(client, &wl_region_interface, wl_resource_get_version(compositor), id);
    wl_resource_set_implementation(region, &regionRequests, nullptr, nullptr);
}

const struct wl_compositor_interface compositorRequests = { CreateSurface, CreateRegion };

void BindCompositor(wl_client* client, void*, uint32_t version, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &wl_compositor_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &compositorRequests, nullptr, nullptr);
}

} // namespace

Surface* SurfaceFrom(wl_resource* resource)
{
    return static_cast<Surface*>(wl_resource_get_user_data(resource));
}

Size SurfaceSize(const Surface& surface, wl_resource* buffer)
{
    // Example: with no viewport a 2560x1600 buffer at scale 2 gives 1280x800; division truncates,
    // so a width of 1281 gives 640.
    if (surface.Destination.Width > 0)
        return surface.Destination;
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    return Size { wl_shm_buffer_get_width(shm) / surface.BufferScale, wl_shm_buffer_get_height(shm) / surface.BufferScale };
}

void CreateCompositor(wl_display* display)
{
    pacer.Timer = wl_event_loop_add_timer(wl_display_get_event_loop(display), Refresh, nullptr);
    wl_global_create(display, &wl_compositor_interface, 5, nullptr, BindCompositor);
}
