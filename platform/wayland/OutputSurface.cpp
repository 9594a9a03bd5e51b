/*
 * Shows one output's part of the canvas on a wl_surface that makeRole gives a role. Configure
 * fixes the logical size. UpdatePixelSize derives the pixel size, from the fractional scale or the
 * integer buffer scale, and reallocates the shm slots. Damage records areas both in unsent_ and in
 * every slot's Stale list. CommitIfDue fills a free slot's stale areas from canvas_, attaches it,
 * damages, asks for a frame callback and commits. FrameDone then allows the next commit, so at
 * most one frame is in flight and the compositor paces drawing.
 */
#include "platform/wayland/OutputSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <wayland-client.h>

#include "fractional-scale-v1-client-protocol.h"
#include "platform/wayland/Output.h"
#include "platform/wayland/WaylandLog.h"
#include "viewporter-client-protocol.h"

namespace mironea::wayland {

namespace {

// A buffer left busy for long gathers many small areas; past this they merge into one.
constexpr std::size_t MaxStaleAreas = 64;

// An area wholly outside gives an empty rect. For example, {-10,0,20,5} in 100x100 gives
// {0,0,10,5}.
SDL_Rect Clipped(const SDL_Rect& area, int width, int height)
{
    const SDL_Rect bounds{0, 0, width, height};
    SDL_Rect clipped{};
    if (!SDL_IntersectRect(&area, &bounds, &clipped))
        return SDL_Rect{};
    return clipped;
}

void AddArea(std::vector<SDL_Rect>& areas, const SDL_Rect& area)
{
    if (areas.size() < MaxStaleAreas) {
        areas.push_back(area);
        return;
    }
    // The union of all 64 areas and the new one gives a single bounding box. For example,
    // {0,0,10,10} and {50,50,10,10} merge into {0,0,60,60}.
    SDL_Rect merged = areas.front();
    for (const SDL_Rect& a : areas)
        SDL_UnionRect(&merged, &a, &merged);
    SDL_UnionRect(&merged, &area, &merged);
    areas.assign(1, merged);
}

} // namespace

OutputSurface::OutputSurface(const SurfaceGlobals& globals, Output& output, const RoleMaker& makeRole,
                             SurfaceRole::Events forwarded, std::function<void()> resized)
    : output_(output)
    , globals_(globals)
    , surface_(wl_compositor_create_surface(globals.Compositor))
    , forwarded_(std::move(forwarded))
    , resized_(std::move(resized))
{
    // Fractional scaling needs both the viewporter and the fractional-scale manager; without
    // either, the integer buffer scale is used.
    if (globals_.Viewporter && globals_.FractionalScale) {
        viewport_ = wp_viewporter_get_viewport(globals_.Viewporter, surface_);
        fractionalScale_ = wp_fractional_scale_manager_v1_get_fractional_scale(globals_.FractionalScale, surface_);
        static const wp_fractional_scale_v1_listener listener = {
            .preferred_scale = [](void* data, wp_fractional_scale_v1*, std::uint32_t scale) {
                auto* self = static_cast<OutputSurface*>(data);
                // The scale comes in 120ths, so 150 means 1.25.
                self->preferredScale120_ = scale;
                self->UpdatePixelSize();
            },
        };
        wp_fractional_scale_v1_add_listener(fractionalScale_, &listener, this);
    }
    SurfaceRole::Events events = forwarded_;
    // Only Configured is intercepted, so this surface sizes itself first; the other events pass on
    // unchanged.
    events.Configured = [this](int width, int height) { Configure(width, height); };
    // The role's events capture this, which is why the destructor resets role_ before the surface
    // goes.
    role_ = makeRole(surface_, output_.Handle(), std::move(events));
}

OutputSurface::~OutputSurface()
{
    if (frame_)
        wl_callback_destroy(frame_);
    // The role is destroyed before the wl_surface it belongs to, and the buffers before the
    // surface too.
    role_.reset();
    if (fractionalScale_)
        wp_fractional_scale_v1_destroy(fractionalScale_);
    if (viewport_)
        wp_viewport_destroy(viewport_);
    for (Slot& slot : slots_)
        slot.Pixels.reset();
    wl_surface_destroy(surface_);
}

SDL_Point OutputSurface::ToPixels(double x, double y) const
{
    // Before a configure, coordinates pass through unchanged. After one, with logical width 1280
    // and pixel width 1600, x 100 maps to 125.
    if (!Configured())
        return SDL_Point{static_cast<int>(x), static_cast<int>(y)};
    return SDL_Point{static_cast<int>(std::floor(x * pixelWidth_ / logicalWidth_)),
                     static_cast<int>(std::floor(y * pixelHeight_ / logicalHeight_))};
}

void OutputSurface::Configure(int width, int height)
{
    // A size of 0 from the role means the client chooses, so the output's logical size is taken.
    logicalWidth_ = width > 0 ? width : output_.LogicalWidth();
    logicalHeight_ = height > 0 ? height : output_.LogicalHeight();
    UpdatePixelSize();
    if (role_) {
        LogWayland("output " + std::to_string(output_.GlobalName()) + " covered by a " + role_->Name() + " of " +
                   std::to_string(logicalWidth_) + "x" + std::to_string(logicalHeight_) + " (" +
                   std::to_string(pixelWidth_) + "x" + std::to_string(pixelHeight_) + " pixels)");
    }
    // The whole surface is opaque: the compositor need not draw what lies beneath it.
    wl_region* opaque = wl_compositor_create_region(globals_.Compositor);
    // Regions are in surface (logical) coordinates, not pixels.
    wl_region_add(opaque, 0, 0, logicalWidth_, logicalHeight_);
    wl_surface_set_opaque_region(surface_, opaque);
    wl_region_destroy(opaque);
    // Every configure is answered by a commit.
    DamageAll();
    // This commits only when a slot is free and no frame is pending; otherwise the damage waits
    // for FrameDone.
    CommitIfDue();
}

void OutputSurface::FollowOutput()
{
    // Re-derives the pixel size, for example after the output's scale changed; nothing happens
    // while the size stays the same.
    UpdatePixelSize();
}

void OutputSurface::UpdatePixelSize()
{
    if (!Configured())
        return;
    int width = logicalWidth_;
    int height = logicalHeight_;
    if (viewport_) {
        // The preferred scale wins; before it arrives, 120 times the integer scale stands in. For
        // example, logical 1280x800 at 150 gives 1600x1000 pixels.
        const std::uint32_t scale120 = preferredScale120_ ? preferredScale120_ : 120u * output_.Scale();
        width = static_cast<int>(std::lround(logicalWidth_ * scale120 / 120.0));
        height = static_cast<int>(std::lround(logicalHeight_ * scale120 / 120.0));
        // The viewport shows the larger buffer at the logical size.
        wp_viewport_set_destination(viewport_, logicalWidth_, logicalHeight_);
    } else {
        width *= output_.Scale();
        height *= output_.Scale();
        // The buffer scale tells the compositor the buffer is that many times larger than the
        // surface.
        wl_surface_set_buffer_scale(surface_, output_.Scale());
    }
    // An unchanged size keeps the slots and their contents.
    if (width == pixelWidth_ && height == pixelHeight_)
        return;
    pixelWidth_ = width;
    pixelHeight_ = height;
    for (Slot& slot : slots_) {
        // Every slot gets a buffer of the new size. Stale is cleared because DamageAll below marks
        // the whole surface again.
        slot.Pixels = ShmBuffer::Create(globals_.Shm, width, height);
        slot.Stale.clear();
    }
    // The owner learns of the new size here; CopyInto uses canvas_ only while its size matches the
    // buffers.
    resized_();
    DamageAll();
}

void OutputSurface::DamageAll()
{
    Damage({SDL_Rect{0, 0, pixelWidth_, pixelHeight_}});
}

void OutputSurface::Damage(const std::vector<SDL_Rect>& areas)
{
    for (const SDL_Rect& area : areas) {
        const SDL_Rect clipped = Clipped(area, pixelWidth_, pixelHeight_);
        // Areas wholly outside the surface are dropped.
        if (SDL_RectEmpty(&clipped))
            continue;
        // unsent_ is what the next commit damages. Each slot's Stale is what that slot lacks,
        // since it may have been shown earlier with older content.
        AddArea(unsent_, clipped);
        for (Slot& slot : slots_)
            AddArea(slot.Stale, clipped);
    }
}

void OutputSurface::CommitIfDue()
{
    if (!Configured() || frame_ || unsent_.empty())
        return;
    Slot* free = nullptr;
    for (Slot& slot : slots_) {
        // A Busy buffer is still held by the compositor and cannot be written.
        if (slot.Pixels && !slot.Pixels->Busy()) {
            free = &slot;
            break;
        }
    }
    // With no free slot, unsent_ is kept for a later call.
    if (!free)
        return;
    CopyInto(*free);
    wl_surface_attach(surface_, free->Pixels->Buffer(), 0, 0);
    // Damage is given in buffer pixels, matching unsent_.
    for (const SDL_Rect& area : unsent_)
        wl_surface_damage_buffer(surface_, area.x, area.y, area.w, area.h);
    unsent_.clear();
    free->Pixels->MarkBusy();
    static const wl_callback_listener listener = {
        .done = [](void* data, wl_callback*, std::uint32_t) { static_cast<OutputSurface*>(data)->FrameDone(); },
    };
    // The frame callback is asked for before the commit, so it belongs to this commit.
    frame_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frame_, &listener, this);
    wl_surface_commit(surface_);
}

void OutputSurface::CopyInto(Slot& slot)
{
    ShmBuffer& buffer = *slot.Pixels;
    // The canvas is used only when its size matches the buffer; otherwise the stale areas are
    // filled with zero bytes. Both use 4 bytes per pixel.
    const bool fromCanvas = canvas_ && canvas_->w == buffer.Width() && canvas_->h == buffer.Height();
    for (const SDL_Rect& area : slot.Stale) {
        const auto rowBytes = static_cast<std::size_t>(area.w) * 4;
        for (int y = area.y; y < area.y + area.h; ++y) {
            // The buffer's stride and the canvas's pitch may differ, so rows are copied one at a
            // time.
            std::uint8_t* to = buffer.Pixels() + static_cast<std::ptrdiff_t>(y) * buffer.Stride() + area.x * 4;
            if (fromCanvas)
                std::memcpy(to, static_cast<const std::uint8_t*>(canvas_->pixels) + y * canvas_->pitch + area.x * 4,
                            rowBytes);
            else
                std::memset(to, 0, rowBytes);
        }
    }
    // The slot now matches the canvas.
    slot.Stale.clear();
}

void OutputSurface::FrameDone()
{
    wl_callback_destroy(frame_);
    frame_ = nullptr;
    // Damage gathered while the frame was pending goes out now.
    CommitIfDue();
}

} // namespace mironea::wayland
