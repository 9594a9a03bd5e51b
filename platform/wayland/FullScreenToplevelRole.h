// An xdg_toplevel asked to be full screen on its output, for compositors without the layer shell.
#pragma once

#include "platform/wayland/SurfaceRole.h"

struct xdg_wm_base;
struct xdg_surface;
struct xdg_toplevel;

namespace mironea::wayland {

class FullScreenToplevelRole final : public SurfaceRole {
public:
    FullScreenToplevelRole(xdg_wm_base* shell, wl_surface* surface, wl_output* output, Events events);
    ~FullScreenToplevelRole() override;
    const char* Name() const override { return "full-screen toplevel"; }

private:
    xdg_surface* xdgSurface_;
    xdg_toplevel* toplevel_;
    Events events_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace mironea::wayland
