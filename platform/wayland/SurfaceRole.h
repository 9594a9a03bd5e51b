// What makes a wl_surface cover one output: a layer-shell overlay, a full-screen toplevel, or a
// session-lock surface. The role acknowledges each configure itself; the surface then commits.
#pragma once

#include <functional>
#include <memory>

struct wl_output;
struct wl_surface;

namespace mironea::wayland {

class SurfaceRole {
public:
    struct Events {
        // The size the compositor gives the surface, in logical pixels (0 × 0: the output's own
        // size); a buffer may be committed from now on.
        std::function<void(int width, int height)> Configured;
        // The compositor will not show the surface again (its output went away).
        std::function<void()> Closed;
        // The user asked the window to close (a full-screen toplevel's close).
        std::function<void()> CloseRequested;
    };

    virtual ~SurfaceRole() = default;
    // For the log: "layer-shell overlay", "full-screen toplevel", ...
    virtual const char* Name() const = 0;
};

// Gives a fresh surface its role on output; the role sends its set-up and commits once.
// Null when it cannot.
using RoleMaker =
    std::function<std::unique_ptr<SurfaceRole>(wl_surface* surface, wl_output* output, SurfaceRole::Events events)>;

} // namespace mironea::wayland
