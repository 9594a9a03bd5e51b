// Turns the seat's keys, read through the compositor's xkb keymap, into the key-down and text
// events SDL gives on X11, so that one set of rules reads both.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL_events.h>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace mironea::wayland {

class KeyTranslator {
public:
    KeyTranslator();
    ~KeyTranslator();
    KeyTranslator(const KeyTranslator&) = delete;
    KeyTranslator& operator=(const KeyTranslator&) = delete;

    // A keymap in xkb's text form; false (the old one kept) when it cannot be read.
    bool SetKeymap(const char* text);
    // As wl_keyboard.modifiers reports them.
    void SetModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group);
    // A key pressed (its evdev code): the key-down, then its text when it types a printable
    // character. Nothing before a keymap arrived.
    std::vector<SDL_Event> Press(std::uint32_t evdevKey) const;

private:
    SDL_Keysym Keysym(std::uint32_t evdevKey) const;

    xkb_context* context_;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
};

} // namespace mironea::wayland
