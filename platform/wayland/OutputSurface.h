// The surface that covers one output: two shm buffers used in turn, only the changed areas copied
// and sent, one commit per frame callback, at the output's scale.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

#include "platform/wayland/ShmBuffer.h"
#include "platform/wayland/SurfaceRole.h"

struct wl_callback;
struct wl_compositor;
struct wl_shm;
struct wp_fractional_scale_manager_v1;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct wp_viewporter;

namespace mironea::wayland {

class Output;

// The globals every output's surface is made with; the last two may be null.
struct SurfaceGlobals {
    wl_compositor* Compositor = nullptr;
    wl_shm* Shm = nullptr;
    wp_viewporter* Viewporter = nullptr;
    wp_fractional_scale_manager_v1* FractionalScale = nullptr;
};

class OutputSurface {
public:
    // Resized is called whenever the size in pixels changes, before anything is copied at the new size.
    OutputSurface(const SurfaceGlobals& globals, Output& output, const RoleMaker& makeRole,
                  SurfaceRole::Events forwarded, std::function<void()> resized);
    ~OutputSurface();
    OutputSurface(const OutputSurface&) = delete;
    OutputSurface& operator=(const OutputSurface&) = delete;

    wl_surface* Surface() { return surface_; }
    Output& OnOutput() { return output_; }
    bool Configured() const { return logicalWidth_ > 0; }
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // Where a point in surface coordinates falls in the pixels.
    SDL_Point ToPixels(double x, double y) const;

    // The pixels shown, of this surface's pixel size; null shows black.
    void ShowCanvas(const SDL_Surface* canvas) { canvas_ = canvas; }
    // These areas of the canvas changed; they reach the screen with the next frame.
    void Damage(const std::vector<SDL_Rect>& areas);
    // Sends what changed unless a frame is still on its way or no buffer is free.
    void CommitIfDue();
    // The output's scale may have changed.
    void FollowOutput();

private:
    struct Slot {
        std::unique_ptr<ShmBuffer> Pixels;
        std::vector<SDL_Rect> Stale; // areas where this buffer is behind the canvas
    };

    void Configure(int width, int height);
    void UpdatePixelSize();
    void DamageAll();
    void CopyInto(Slot& slot);
    void FrameDone();

    Output& output_;
    SurfaceGlobals globals_;
    wl_surface* surface_;
    wp_viewport* viewport_ = nullptr;
    wp_fractional_scale_v1* fractionalScale_ = nullptr;
    std::unique_ptr<SurfaceRole> role_;
    SurfaceRole::Events forwarded_;
    std::function<void()> resized_;
    const SDL_Surface* canvas_ = nullptr;
    Slot slots_[2];
    std::vector<SDL_Rect> unsent_; // changed since the last commit
    wl_callback* frame_ = nullptr;
    int logicalWidth_ = 0;
    int logicalHeight_ = 0;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::uint32_t preferredScale120_ = 0; // 0 until the compositor names a fractional scale
};

} // namespace mironea::wayland
