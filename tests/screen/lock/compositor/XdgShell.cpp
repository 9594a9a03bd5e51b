/*
 * Implements a minimal xdg-shell where every toplevel is fullscreen on one output. An xdg_surface
 * creates a Toplevel that hooks the Surface's commit and destroy; get_toplevel adds the role and
 * places it on the first output, and set_fullscreen can move it. The first commit after the role
 * exists sends the only configure, and later commits keep and log shm buffers as that output's
 * picture. Pop-ups and positioners are protocol errors, and a toplevel on output 0 takes keyboard
 * focus.
 */
#include "XdgShell.h"

#include "Log.h"
#include "Pictures.h"
#include "Pixels.h"
#include "Seat.h"
#include "Surfaces.h"
#include "xdg-shell-server-protocol.h"

#include <string>
#include <wayland-server-protocol.h>

namespace {

// XdgSurface and Role are the two resources; Role is null before get_toplevel and after the role
// is destroyed, Target null once the wl_surface is gone.
struct Toplevel {
    wl_resource* XdgSurface = nullptr;
    wl_resource* Role = nullptr;
    Surface* Target = nullptr;
    const Output* Shows = nullptr;
    bool Configured = false;
};

// Set by CreateXdgShell, which must run before any client binds.
wl_display* shellDisplay = nullptr;
const std::vector<Output>* shellOutputs = nullptr;

void DestroyResource(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

void SendConfigure(Toplevel& toplevel)
{
    wl_array states;
    wl_array_init(&states);
    *static_cast<uint32_t*>(wl_array_add(&states, sizeof(uint32_t))) = XDG_TOPLEVEL_STATE_FULLSCREEN;
    // The size is the output's logical size; the xdg_surface configure with a fresh serial closes
    // the sequence.
    xdg_toplevel_send_configure(toplevel.Role, toplevel.Shows->Width, toplevel.Shows->Height, &states);
    wl_array_release(&states);
    xdg_surface_send_configure(toplevel.XdgSurface, wl_display_next_serial(shellDisplay));
    // Configured is set when the configure is sent, not when it is acked, and ack_configure is
    // ignored.
    toplevel.Configured = true;
}

// The first commit asks for the configure; later ones show buffers.
void CommitToplevel(Toplevel& toplevel, wl_resource* buffer)
{
    // Commits before get_toplevel, or after the role is destroyed, are ignored.
    if (toplevel.Role == nullptr)
        return;
    // The commit that triggers the configure does not keep its buffer, even if it carries one.
    if (!toplevel.Configured)
        return SendConfigure(toplevel);
    wl_shm_buffer* shm = buffer != nullptr ? wl_shm_buffer_get(buffer) : nullptr;
    // A commit without a buffer or with a non-shm buffer keeps the last picture.
    if (shm == nullptr)
        return;
    KeepPicture(toplevel.Shows->Index, buffer);
    Log("frame toplevel output=%d %dx%d %s", toplevel.Shows->Index, wl_shm_buffer_get_width(shm),
            wl_shm_buffer_get_height(shm), HasLight(buffer) ? "lit" : "dark");
}

void SetFullscreen(wl_client*, wl_resource* resource, wl_resource* output)
{
    auto* toplevel = static_cast<Toplevel*>(wl_resource_get_user_data(resource));
    // Without an output the first output is used.
    toplevel->Shows = output != nullptr ? OutputFrom(output) : &shellOutputs->front();
    Log("toplevel output=%d", toplevel->Shows->Index);
    if (toplevel->Target != nullptr) {
        toplevel->Target->Label = "toplevel output=" + std::to_string(toplevel->Shows->Index);
        toplevel->Target->Shows = toplevel->Shows;
    }
    // Only a toplevel on output 0 takes the keyboard.
    if (toplevel->Shows->Index == 0)
        FocusKeyboard(toplevel->Target->Resource);
}

// Only destroy and set_fullscreen act; all other toplevel requests are accepted and ignored.
const struct xdg_toplevel_interface toplevelRequests = {
    DestroyResource,
    [](wl_client*, wl_resource*, wl_resource*) { },
    [](wl_client*, wl_resource*, const char*) { },
    [](wl_client*, wl_resource*, const char*) { },
    [](wl_client*, wl_resource*, wl_resource*, uint32_t, int32_t, int32_t) { },
    [](wl_client*, wl_resource*, wl_resource*, uint32_t) { },
    [](wl_client*, wl_resource*, wl_resource*, uint32_t, uint32_t) { },
    [](wl_client*, wl_resource*, int32_t, int32_t) { },
    [](wl_client*, wl_resource*, int32_t, int32_t) { },
    [](wl_client*, wl_resource*) { },
    [](wl_client*, wl_resource*) { },
    SetFullscreen,
    [](wl_client*, wl_resource*) { },
    [](wl_client*, wl_resource*) { },
};

void GetToplevel(wl_client* client, wl_resource* resource, uint32_t id)
{
    auto* toplevel = static_cast<Toplevel*>(wl_resource_get_user_data(resource));
    toplevel->Role = wl_resource_create(client, &xdg_toplevel_interface, wl_resource_get_version(resource), id);
    // A new toplevel starts on the first output, labelled output 0, until set_fullscreen says
    // otherwise.
    toplevel->Shows = &shellOutputs->front();
    if (toplevel->Target != nullptr) {
        toplevel->Target->Label = "toplevel output=0";
        toplevel->Target->Shows = toplevel->Shows;
    }
    wl_resource_set_implementation(toplevel->Role, &toplevelRequests, toplevel,
                                   [](wl_resource* role) {
                                       // Later commits see the null Role and are ignored.
                                       static_cast<Toplevel*>(wl_resource_get_user_data(role))->Role = nullptr;
                                   });
}

const struct xdg_surface_interface xdgSurfaceRequests = {
    DestroyResource,
    GetToplevel,
    [](wl_client*, wl_resource* resource, uint32_t, wl_resource*, wl_resource*) {
        wl_resource_post_error(resource, XDG_WM_BASE_ERROR_ROLE, "no pop-ups here");
    },
    [](wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) { },
    [](wl_client*, wl_resource*, uint32_t) { },
};

// Unhooking keeps the Surface from calling into the freed Toplevel.
void ForgetXdgSurface(wl_resource* resource)
{
    auto* toplevel = static_cast<Toplevel*>(wl_resource_get_user_data(resource));
    if (toplevel->Target != nullptr) {
        toplevel->Target->OnCommit = nullptr;
        toplevel->Target->OnDestroy = nullptr;
    }
    delete toplevel;
}

void GetXdgSurface(wl_client* client, wl_resource* resource, uint32_t id, wl_resource* surfaceResource)
{
    Surface* surface = SurfaceFrom(surfaceResource);
    // A surface that already has a role, from here or from a lock surface, is refused.
    if (surface->HasRole)
        return wl_resource_post_error(resource, XDG_WM_BASE_ERROR_ROLE, "the surface has a role");
    // Fields: XdgSurface and Role are set later, Target is the surface, and Shows stays null until
    // get_toplevel.
    auto* toplevel = new Toplevel { nullptr, nullptr, surface };
    toplevel->XdgSurface = wl_resource_create(client, &xdg_surface_interface, wl_resource_get_version(resource), id);
    wl_resource_set_implementation(toplevel->XdgSurface, &xdgSurfaceRequests, toplevel, ForgetXdgSurface);
    surface->HasRole = true;
    surface->OnCommit = [toplevel](Surface&, wl_resource* buffer) { CommitToplevel(*toplevel, buffer); };
    surface->OnDestroy = [toplevel] {
        // Focus is dropped whatever output the toplevel was on.
        FocusKeyboard(nullptr);
        toplevel->Target = nullptr;
    };
}

const struct xdg_wm_base_interface wmBaseRequests = {
    DestroyResource,
    [](wl_client*, wl_resource* resource, uint32_t) {
        wl_resource_post_error(resource, XDG_WM_BASE_ERROR_INVALID_POSITIONER, "no positioners here");
    },
    GetXdgSurface,
    [](wl_client*, wl_resource*, uint32_t) { },
};

void BindWmBase(wl_client* client, void*, uint32_t version, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &xdg_wm_base_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &wmBaseRequests, nullptr, nullptr);
}

} // namespace

void CreateXdgShell(wl_display* display, const std::vector<Output>& outputs)
{
    shellDisplay = display;
    shellOutputs = &outputs;
    wl_global_create(display, &xdg_wm_base_interface, 2, nullptr, BindWmBase);
}
