#pragma once

#include <functional>
#include <vector>
#include <wayland-server-core.h>

// wl_compositor with its surfaces and regions. A surface's role (here only the lock surface) is
// told of every commit; buffers are read at commit and released at once, frame callbacks are
// answered one refresh later.
struct Surface {
    wl_resource* Resource = nullptr;
    wl_resource* PendingBuffer = nullptr;
    bool BufferAttached = false;
    std::vector<wl_resource*> PendingFrames;
    bool HasRole = false;
    std::function<void(Surface&, wl_resource* buffer)> OnCommit;
    std::function<void()> OnDestroy;
};

Surface* SurfaceFrom(wl_resource* resource);

void CreateCompositor(wl_display* display);
