/*
 * Implements wp_viewporter with at most one viewport per surface, storing a destination size that
 * the surface applies at commit. Each viewport's user data is its Surface, cleared by the surface
 * when it is destroyed, so every request first checks that the surface still lives.
 */
#include "Viewporter.h"

#include "Log.h"
#include "Surfaces.h"
#include "viewporter-server-protocol.h"

namespace {

Surface* ViewportSurface(wl_resource* viewport)
{
    auto* surface = static_cast<Surface*>(wl_resource_get_user_data(viewport));
    // A request after the surface went posts no_surface and returns nullptr, on which callers must
    // stop; SetSource calls this only for that check.
    if (surface == nullptr) {
        Log("error: a viewport request after its surface was destroyed");
        wl_resource_post_error(viewport, WP_VIEWPORT_ERROR_NO_SURFACE, "the surface is gone");
    }
    return surface;
}

void SetSource(wl_client*, wl_resource* viewport, wl_fixed_t, wl_fixed_t, wl_fixed_t, wl_fixed_t)
{
    ViewportSurface(viewport);
}

void SetDestination(wl_client*, wl_resource* viewport, int32_t width, int32_t height)
{
    Surface* surface = ViewportSurface(viewport);
    if (surface == nullptr)
        return;
    // -1 x -1 unsets the destination and equals Size's default, so SurfaceSize falls back to the
    // buffer; any other value below 1 in either dimension is an error.
    const bool unset = width == -1 && height == -1;
    if (!unset && (width <= 0 || height <= 0)) {
        Log("error: a viewport destination of %dx%d", width, height);
        return wl_resource_post_error(viewport, WP_VIEWPORT_ERROR_BAD_VALUE, "destination %dx%d", width, height);
    }
    surface->PendingDestination = Size { width, height };
}

void DestroyResource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

const struct wp_viewport_interface viewportRequests = { DestroyResource, SetSource, SetDestination };

// Without its viewport the surface takes the buffer's size again from the next commit.
void ForgetViewport(wl_resource* viewport)
{
    // If the surface still lives its pending destination is reset and a new viewport may be
    // created for it.
    if (auto* surface = static_cast<Surface*>(wl_resource_get_user_data(viewport))) {
        surface->PendingDestination = Size {};
        surface->Viewport = nullptr;
    }
}

void GetViewport(wl_client* client, wl_resource* resource, uint32_t id, wl_resource* surfaceResource)
{
    Surface* surface = SurfaceFrom(surfaceResource);
    // One viewport per surface; the slot is freed when the viewport is destroyed.
    if (surface->Viewport != nullptr) {
        Log("error: a second viewport for one surface");
        return wl_resource_post_error(resource, WP_VIEWPORTER_ERROR_VIEWPORT_EXISTS, "the surface has a viewport");
    }
    surface->Viewport = wl_resource_create(client, &wp_viewport_interface, 1, id);
    wl_resource_set_implementation(surface->Viewport, &viewportRequests, surface, ForgetViewport);
}

const struct wp_viewporter_interface viewporterRequests = { DestroyResource, GetViewport };

void BindViewporter(wl_client* client, void*, uint32_t, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &wp_viewporter_interface, 1, id);
    wl_resource_set_implementation(resource, &viewporterRequests, nullptr, nullptr);
}

} // namespace

void CreateViewporter(wl_display* display)
{
    wl_global_create(display, &wp_viewporter_interface, 1, nullptr, BindViewporter);
}
