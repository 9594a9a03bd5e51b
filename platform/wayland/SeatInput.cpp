/*
 * Turns a Wayland seat's keyboard and pointer into events pushed onto SDL's queue. The seat's
 * capabilities event creates or destroys the keyboard and pointer objects. The keyboard hands
 * keymap, modifiers and presses to the KeyTranslator, while the pointer tracks the surface it is
 * on and turns positions into motion events through the PointMapper. Key releases, buttons and
 * scrolling are ignored. The listener tables are static and reach the instance through the data
 * pointer.
 */
#include "platform/wayland/SeatInput.h"

#include <iostream>

#include <SDL2/SDL_events.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include "platform/wayland/WaylandLog.h"

namespace mironea::wayland {

namespace {

// The keymap arrives as a file descriptor to map; a map that cannot be read keeps the old one.
void ReadKeymap(KeyTranslator& keys, std::uint32_t format, int fd, std::uint32_t size)
{
    // Only the XKB text format is read; the descriptor is closed in every case, since the client
    // owns it once received.
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (text != MAP_FAILED) {
            if (!keys.SetKeymap(static_cast<const char*>(text)))
                std::cerr << "Mironea: the compositor's keymap cannot be read\n";
            // The text is unmapped right after SetKeymap returns, so it is valid only during that
            // call.
            munmap(text, size);
        }
    }
    close(fd);
}

} // namespace

SeatInput::SeatInput(wl_seat* seat, PointMapper toCanvas)
    : seat_(seat)
    , toCanvas_(std::move(toCanvas))
{
    // One static table serves every instance; the instance is reached through the data pointer
    // given to add_listener.
    static const wl_seat_listener listener = {
        .capabilities = [](void* data, wl_seat*, std::uint32_t capabilities) {
            static_cast<SeatInput*>(data)->Capabilities(capabilities);
        },
        .name = [](void*, wl_seat*, const char*) {},
    };
    wl_seat_add_listener(seat_, &listener, this);
}

SeatInput::~SeatInput()
{
    if (keyboard_)
        wl_keyboard_destroy(keyboard_);
    if (pointer_)
        wl_pointer_destroy(pointer_);
    // The seat is destroyed after the devices taken from it.
    wl_seat_destroy(seat_);
}

void SeatInput::Capabilities(std::uint32_t capabilities)
{
    static const wl_keyboard_listener keyboardListener = {
        .keymap = [](void* data, wl_keyboard*, std::uint32_t format, int fd, std::uint32_t size) {
            ReadKeymap(static_cast<SeatInput*>(data)->keys_, format, fd, size);
        },
        .enter = [](void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {
            LogWayland("the keyboard is on the scene's surfaces");
        },
        .leave = [](void*, wl_keyboard*, std::uint32_t, wl_surface*) {},
        .key = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key, std::uint32_t state) {
            // Only presses become events; Press may give several, each pushed in order.
            if (state != WL_KEYBOARD_KEY_STATE_PRESSED)
                return;
            for (SDL_Event& event : static_cast<SeatInput*>(data)->keys_.Press(key))
                SDL_PushEvent(&event);
        },
        .modifiers = [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
                        std::uint32_t locked, std::uint32_t group) {
            static_cast<SeatInput*>(data)->keys_.SetModifiers(depressed, latched, locked, group);
        },
        .repeat_info = [](void*, wl_keyboard*, std::int32_t, std::int32_t) {},
    };
    static const wl_pointer_listener pointerListener = {
        .enter = [](void* data, wl_pointer* pointer, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
                    wl_fixed_t y) {
            auto* self = static_cast<SeatInput*>(data);
            // No cursor over the scene.
            wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
            self->pointerSurface_ = surface;
            // The enter position is reported at once as the resting place.
            self->PointerAt(wl_fixed_to_double(x), wl_fixed_to_double(y));
        },
        .leave = [](void* data, wl_pointer*, std::uint32_t, wl_surface*) {
            // reportedSurface_ is kept, so re-entering the same surface at exactly the last
            // reported spot pushes no event.
            static_cast<SeatInput*>(data)->pointerSurface_ = nullptr;
        },
        .motion = [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
            static_cast<SeatInput*>(data)->PointerAt(wl_fixed_to_double(x), wl_fixed_to_double(y));
        },
        .button = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {},
        .axis = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
        .frame = [](void*, wl_pointer*) {},
        .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
        .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
        .axis_discrete = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
        .axis_value120 = [](void*, wl_pointer*, std::uint32_t, std::int32_t) {},
    };
    // Capabilities may arrive again at any time; each device is created once and destroyed when
    // its bit goes away, so repeated events with the same bits change nothing.
    const bool hasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (hasKeyboard && !keyboard_) {
        keyboard_ = wl_seat_get_keyboard(seat_);
        wl_keyboard_add_listener(keyboard_, &keyboardListener, this);
    } else if (!hasKeyboard && keyboard_) {
        wl_keyboard_destroy(keyboard_);
        keyboard_ = nullptr;
    }
    const bool hasPointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (hasPointer && !pointer_) {
        pointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(pointer_, &pointerListener, this);
    } else if (!hasPointer && pointer_) {
        wl_pointer_destroy(pointer_);
        pointer_ = nullptr;
        // Cleared with the pointer so that no later report uses a surface from the destroyed
        // device.
        pointerSurface_ = nullptr;
    }
}

// The exit rules take the first report after an enter as the place the mouse rests. A compositor
// that rearranges its outputs (a new scale) tells the pointer's unchanged place again; the mouse
// did not move, though that place may now lie elsewhere in the canvas.
void SeatInput::PointerAt(double x, double y)
{
    if (!pointerSurface_)
        return;
    // Example: the pointer rests at (100.5, 40) and, after a scale change, the compositor reports
    // (100.5, 40) again on the same surface; nothing is pushed, so the mouse is not seen to move.
    if (pointerSurface_ == reportedSurface_ && x == reportedX_ && y == reportedY_)
        return;
    const std::optional<SDL_Point> point = toCanvas_(pointerSurface_, x, y);
    // With no point (a surface not ours or no primary) the reported place stays as it was, so the
    // next report is tried again.
    if (!point)
        return;
    reportedSurface_ = pointerSurface_;
    reportedX_ = x;
    reportedY_ = y;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = point->x;
    motion.motion.y = point->y;
    // Only the absolute position is set; the relative fields stay zero from the value
    // initialisation.
    SDL_PushEvent(&motion);
}

} // namespace mironea::wayland
