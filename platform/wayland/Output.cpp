/*
 * Wraps one wl_output proxy and collects its position, current mode and scale from the output's
 * events. It calls ready_ at each done. Once FollowXdgOutput is called, the position and logical
 * size come from xdg-output, and geometry's position is ignored from then on. The destructor
 * releases the output where its bound version allows, and otherwise only destroys the proxy.
 */
#include "platform/wayland/Output.h"

#include <algorithm>

#include <wayland-client.h>

#include "xdg-output-unstable-v1-client-protocol.h"

namespace mironea::wayland {

Output::Output(wl_output* output, std::uint32_t globalName, std::function<void(Output&)> ready)
    : output_(output)
    , globalName_(globalName)
    , ready_(std::move(ready))
{
    static const wl_output_listener listener = {
        .geometry = [](void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                       std::int32_t, const char*, const char*, std::int32_t) {
            auto* self = static_cast<Output*>(data);
            // After FollowXdgOutput, geometry's position would overwrite the logical one from
            // xdg-output, so it is skipped.
            if (self->xdgOutput_)
                return;
            self->x_ = x;
            self->y_ = y;
        },
        .mode = [](void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
                   std::int32_t) {
            auto* self = static_cast<Output*>(data);
            // Only the current mode is kept; other advertised modes are ignored. Without
            // xdg-output, a 3840x2160 mode at scale 2 gives a logical size of 1920x1080.
            if (flags & WL_OUTPUT_MODE_CURRENT) {
                self->modeWidth_ = width;
                self->modeHeight_ = height;
            }
        },
        .done = [](void* data, wl_output*) {
            auto* self = static_cast<Output*>(data);
            self->described_ = true;
            // This runs at every done, changes included; described_ stays true once set.
            self->ready_(*self);
        },
        .scale = [](void* data, wl_output*, std::int32_t factor) {
            // Clamping to at least 1 keeps LogicalWidth and LogicalHeight from dividing by zero.
            static_cast<Output*>(data)->scale_ = std::max(1, factor);
        },
    };
    wl_output_add_listener(output_, &listener, this);
}

void Output::FollowXdgOutput(zxdg_output_manager_v1* manager)
{
    static const zxdg_output_v1_listener listener = {
        .logical_position = [](void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
            auto* self = static_cast<Output*>(data);
            self->x_ = x;
            self->y_ = y;
        },
        .logical_size = [](void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
            auto* self = static_cast<Output*>(data);
            self->logicalWidth_ = width;
            self->logicalHeight_ = height;
        },
        .done = [](void*, zxdg_output_v1*) {},
        .name = [](void*, zxdg_output_v1*, const char*) {},
        .description = [](void*, zxdg_output_v1*, const char*) {},
    };
    // The logical position and size arrive as later events. Until the size is nonzero,
    // LogicalWidth and LogicalHeight fall back to mode over scale.
    xdgOutput_ = zxdg_output_manager_v1_get_xdg_output(manager, output_);
    zxdg_output_v1_add_listener(xdgOutput_, &listener, this);
}

Output::~Output()
{
    if (xdgOutput_)
        zxdg_output_v1_destroy(xdgOutput_);
    // wl_output.release exists only from its release version on; for older binds only the client
    // proxy can be destroyed.
    if (wl_output_get_version(output_) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output_);
    else
        wl_output_destroy(output_);
}

} // namespace mironea::wayland
