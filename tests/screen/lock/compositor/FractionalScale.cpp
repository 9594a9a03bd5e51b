/*
 * Serves wp_fractional_scale_manager_v1. Binding creates a manager; get_fractional_scale creates
 * one scale object per surface, kept both on the surface and in scales. The preferred scale is
 * sent once the surface shows a buffer and is on an output: at once, or through the surface's
 * OnFirstBuffer hook. SendPreferredScales repeats it for one output after its scale changes.
 */
#include "FractionalScale.h"

#include "Log.h"
#include "Surfaces.h"
#include "fractional-scale-v1-server-protocol.h"

#include <cmath>
#include <vector>

namespace {

bool offered = false;
std::vector<wl_resource*> scales; // every wp_fractional_scale_v1 of every client

void DestroyResource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

const struct wp_fractional_scale_v1_interface scaleRequests = { DestroyResource };

// Destroy handler: it drops the resource from scales and clears the surface's pointer and pending
// hook, so nothing is sent later on a destroyed object.
void ForgetScale(wl_resource* resource)
{
    std::erase(scales, resource);
    if (auto* surface = static_cast<Surface*>(wl_resource_get_user_data(resource))) {
        surface->FractionalScale = nullptr;
        surface->OnFirstBuffer = nullptr;
    }
}

// A surface on no output has no scale to be told.
void SendPreferredScale(Surface& surface)
{
    if (surface.Shows == nullptr)
        return;
    // The protocol counts in 120ths: a scale of 1.5 sends 180, and 1.25 sends 150.
    const auto scale120 = static_cast<uint32_t>(std::lround(surface.Shows->Scale * 120));
    wp_fractional_scale_v1_send_preferred_scale(surface.FractionalScale, scale120);
    Log("preferred scale %u sent to %s", scale120, surface.Label.c_str());
}

void GetFractionalScale(wl_client* client, wl_resource* resource, uint32_t id, wl_resource* surfaceResource)
{
    Surface* surface = SurfaceFrom(surfaceResource);
    // A second scale object for one surface is a protocol error; nothing is created.
    if (surface->FractionalScale != nullptr) {
        Log("error: a second fractional scale for one surface");
        return wl_resource_post_error(resource, WP_FRACTIONAL_SCALE_MANAGER_V1_ERROR_FRACTIONAL_SCALE_EXISTS,
            "the surface has a fractional scale");
    }
    surface->FractionalScale = wl_resource_create(client, &wp_fractional_scale_v1_interface, 1, id);
    wl_resource_set_implementation(surface->FractionalScale, &scaleRequests, surface, ForgetScale);
    scales.push_back(surface->FractionalScale);
    // Sends now if a buffer is already shown; otherwise SendPreferredScale runs when the first
    // buffer arrives.
    if (surface->ShownBuffer)
        SendPreferredScale(*surface);
    else
        surface->OnFirstBuffer = SendPreferredScale;
}

const struct wp_fractional_scale_manager_v1_interface managerRequests = { DestroyResource, GetFractionalScale };

// The manager has no user data and no destroy hook; its requests reach surfaces through their own
// arguments.
void BindManager(wl_client* client, void*, uint32_t, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &wp_fractional_scale_manager_v1_interface, 1, id);
    wl_resource_set_implementation(resource, &managerRequests, nullptr, nullptr);
}

} // namespace

void CreateFractionalScaleManager(wl_display* display)
{
    offered = true;
    wl_global_create(display, &wp_fractional_scale_manager_v1_interface, 1, nullptr, BindManager);
}

bool FractionalScalesOffered() { return offered; }

void SendPreferredScales(const Output& output)
{
    for (wl_resource* resource : scales) {
        auto* surface = static_cast<Surface*>(wl_resource_get_user_data(resource));
        // Only surfaces on this output that have shown a buffer are told; the others still wait
        // for their first buffer.
        if (surface != nullptr && surface->Shows == &output && surface->ShownBuffer)
            SendPreferredScale(*surface);
    }
}
