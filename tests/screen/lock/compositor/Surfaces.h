#pragma once

#include "Outputs.h"

#include <functional>
#include <string>
#include <vector>
#include <wayland-server-core.h>

// wl_compositor with its surfaces and regions. A surface's role is told of every commit; buffers
// are read at commit and released at once, frame callbacks are answered one refresh later.
// A surface with a role that names it logs each buffer it shows, with how it is scaled:
// "commit toplevel output=0 buffer=1920x1200 scale=1 viewport=1280x800" (viewport=none without a
// destination).
struct Size {
    int Width = -1;
    int Height = -1;
};

struct Surface {
    wl_resource* Resource = nullptr;
    wl_resource* PendingBuffer = nullptr;
    bool BufferAttached = false;
    int PendingBufferScale = 1;
    int BufferScale = 1;
    Size PendingDestination;
    Size Destination; // the viewport's, -1 × -1 when none is set
    // Extensions that outlive the surface; their user data is cleared when it goes.
    wl_resource* Viewport = nullptr;
    wl_resource* FractionalScale = nullptr;
    std::string Label; // "toplevel output=0", given by the role
    const Output* Shows = nullptr; // the output the role puts the surface on
    std::function<void(Surface&)> OnFirstBuffer;
    std::vector<wl_resource*> PendingFrames;
    bool HasRole = false;
    bool ShownBuffer = false;
    std::function<void(Surface&, wl_resource* buffer)> OnCommit;
    std::function<void()> OnDestroy;
};

Surface* SurfaceFrom(wl_resource* resource);

// The size a buffer gives the surface: the viewport's destination, else the buffer's size over its
// scale.
Size SurfaceSize(const Surface& surface, wl_resource* buffer);

void CreateCompositor(wl_display* display);
