// The seat's keyboard and pointer, handed on as SDL events: keys as on X11, pointer moves in the
// pixels of the scene's canvas.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <SDL2/SDL_rect.h>

#include "platform/wayland/KeyTranslator.h"

struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;

namespace mironea::wayland {

class SeatInput {
public:
    // Where a point on one of our surfaces lies in the canvas; none for a surface not ours.
    using PointMapper = std::function<std::optional<SDL_Point>(wl_surface* surface, double x, double y)>;

    SeatInput(wl_seat* seat, PointMapper toCanvas);
    ~SeatInput();
    SeatInput(const SeatInput&) = delete;
    SeatInput& operator=(const SeatInput&) = delete;

private:
    void Capabilities(std::uint32_t capabilities);
    void PointerAt(double x, double y);

    wl_seat* seat_;
    PointMapper toCanvas_;
    wl_keyboard* keyboard_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    wl_surface* pointerSurface_ = nullptr;
    // The last place reported: where the pointer rests after a report that did not move it.
    wl_surface* reportedSurface_ = nullptr;
    double reportedX_ = 0;
    double reportedY_ = 0;
    KeyTranslator keys_;
};

} // namespace mironea::wayland
