/*
 * Gives a surface an overlay layer-shell role on one output, anchored to all four edges with size
 * 0 by 0 so it spans the whole output. It covers panels and takes the keyboard exclusively. Its
 * first bufferless commit asks for a configure. Each configure is acked and then passed on as a
 * size; a close is passed on as Closed.
 */
#include "platform/wayland/LayerShellRole.h"

#include <wayland-client.h>

#include "wlr-layer-shell-unstable-v1-client-protocol.h"

namespace mironea::wayland {

LayerShellRole::LayerShellRole(zwlr_layer_shell_v1* shell, wl_surface* surface, wl_output* output, Events events)
    : layerSurface_(zwlr_layer_shell_v1_get_layer_surface(shell, surface, output, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY,
                                                          "mironea"))
    , events_(std::move(events))
{
    static const zwlr_layer_surface_v1_listener listener = {
        .configure = [](void* data, zwlr_layer_surface_v1* layerSurface, std::uint32_t serial, std::uint32_t width,
                        std::uint32_t height) {
            zwlr_layer_surface_v1_ack_configure(layerSurface, serial);
            // The compositor's unsigned sizes are cast to int for the shared Configured event.
            static_cast<LayerShellRole*>(data)->events_.Configured(static_cast<int>(width), static_cast<int>(height));
        },
        .closed = [](void* data, zwlr_layer_surface_v1*) { static_cast<LayerShellRole*>(data)->events_.Closed(); },
    };
    zwlr_layer_surface_v1_add_listener(layerSurface_, &listener, this);
    zwlr_layer_surface_v1_set_anchor(layerSurface_,
                                     ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                         ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // Under layer shell, a size of 0 on an axis anchored on both sides lets the compositor stretch
    // the surface across the output.
    zwlr_layer_surface_v1_set_size(layerSurface_, 0, 0);
    // Over panels too: their reserved room is not kept free.
    zwlr_layer_surface_v1_set_exclusive_zone(layerSurface_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layerSurface_,
                                                     ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    // This commit carries no buffer; the compositor answers it with the first configure.
    wl_surface_commit(surface);
}

LayerShellRole::~LayerShellRole()
{
    // Only the layer surface goes here; the wl_surface belongs to whoever made this role.
    zwlr_layer_surface_v1_destroy(layerSurface_);
}

} // namespace mironea::wayland
