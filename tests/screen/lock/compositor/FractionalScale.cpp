#include "FractionalScale.h"

#include "Log.h"
#include "Surfaces.h"
#include "fractional-scale-v1-server-protocol.h"

#include <cmath>

namespace {

uint32_t scale120 = 120;

void DestroyResource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

const struct wp_fractional_scale_v1_interface scaleRequests = { DestroyResource };

void ForgetScale(wl_resource* resource)
{
    if (auto* surface = static_cast<Surface*>(wl_resource_get_user_data(resource))) {
        surface->FractionalScale = nullptr;
        surface->OnFirstBuffer = nullptr;
    }
}

void SendPreferredScale(Surface& surface)
{
    wp_fractional_scale_v1_send_preferred_scale(surface.FractionalScale, scale120);
    Log("preferred scale %u sent to %s", scale120, surface.Label.c_str());
}

void GetFractionalScale(wl_client* client, wl_resource* resource, uint32_t id, wl_resource* surfaceResource)
{
    Surface* surface = SurfaceFrom(surfaceResource);
    if (surface->FractionalScale != nullptr) {
        Log("error: a second fractional scale for one surface");
        return wl_resource_post_error(resource, WP_FRACTIONAL_SCALE_MANAGER_V1_ERROR_FRACTIONAL_SCALE_EXISTS,
            "the surface has a fractional scale");
    }
    surface->FractionalScale = wl_resource_create(client, &wp_fractional_scale_v1_interface, 1, id);
    wl_resource_set_implementation(surface->FractionalScale, &scaleRequests, surface, ForgetScale);
    if (surface->ShownBuffer)
        SendPreferredScale(*surface);
    else
        surface->OnFirstBuffer = SendPreferredScale;
}

const struct wp_fractional_scale_manager_v1_interface managerRequests = { DestroyResource, GetFractionalScale };

void BindManager(wl_client* client, void*, uint32_t, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &wp_fractional_scale_manager_v1_interface, 1, id);
    wl_resource_set_implementation(resource, &managerRequests, nullptr, nullptr);
}

} // namespace

void CreateFractionalScaleManager(wl_display* display, double scale)
{
    scale120 = static_cast<uint32_t>(std::lround(scale * 120));
    wl_global_create(display, &wp_fractional_scale_manager_v1_interface, 1, nullptr, BindManager);
}
