// An overlay layer surface anchored to every edge of its output, taking the keyboard for itself.
#pragma once

#include "platform/wayland/SurfaceRole.h"

struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;

namespace mironea::wayland {

class LayerShellRole final : public SurfaceRole {
public:
    LayerShellRole(zwlr_layer_shell_v1* shell, wl_surface* surface, wl_output* output, Events events);
    ~LayerShellRole() override;
    const char* Name() const override { return "layer-shell overlay"; }

private:
    zwlr_layer_surface_v1* layerSurface_;
    Events events_;
};

} // namespace mironea::wayland
