#include "platform/wayland/KeyTranslator.h"

#include <cstring>

#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon.h>

namespace mironea::wayland {

namespace {

// xkb numbers keys as the X server does: the evdev code plus 8.
constexpr std::uint32_t EvdevToXkb = 8;

// The keys whose SDL names the exit rules look at; everything else of the ASCII range keeps its
// character, letters in lower case as SDL names them.
SDL_Keycode KeycodeOf(xkb_keysym_t sym)
{
    switch (sym) {
    case XKB_KEY_BackSpace:
        return SDLK_BACKSPACE;
    case XKB_KEY_Tab:
    case XKB_KEY_ISO_Left_Tab:
        return SDLK_TAB;
    case XKB_KEY_Return:
        return SDLK_RETURN;
    case XKB_KEY_KP_Enter:
        return SDLK_KP_ENTER;
    case XKB_KEY_Escape:
        return SDLK_ESCAPE;
    case XKB_KEY_Delete:
        return SDLK_DELETE;
    case XKB_KEY_KP_Delete:
    case XKB_KEY_KP_Decimal:
        return SDLK_KP_PERIOD;
    default:
        break;
    }
    if (sym >= 'A' && sym <= 'Z')
        return static_cast<SDL_Keycode>(sym - 'A' + 'a');
    if (sym >= ' ' && sym <= '~')
        return static_cast<SDL_Keycode>(sym);
    return SDLK_UNKNOWN;
}

// The physical keys the rules tell apart by place rather than by symbol.
SDL_Scancode ScancodeOf(std::uint32_t evdevKey)
{
    switch (evdevKey) {
    case KEY_KPDOT:
        return SDL_SCANCODE_KP_PERIOD;
    case KEY_DELETE:
        return SDL_SCANCODE_DELETE;
    case KEY_BACKSPACE:
        return SDL_SCANCODE_BACKSPACE;
    case KEY_ENTER:
        return SDL_SCANCODE_RETURN;
    case KEY_KPENTER:
        return SDL_SCANCODE_KP_ENTER;
    case KEY_ESC:
        return SDL_SCANCODE_ESCAPE;
    case KEY_TAB:
        return SDL_SCANCODE_TAB;
    default:
        return SDL_SCANCODE_UNKNOWN;
    }
}

} // namespace

KeyTranslator::KeyTranslator()
    : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS))
{
}

KeyTranslator::~KeyTranslator()
{
    if (state_)
        xkb_state_unref(state_);
    if (keymap_)
        xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

bool KeyTranslator::SetKeymap(const char* text)
{
    xkb_keymap* keymap =
        xkb_keymap_new_from_string(context_, text, XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return false;
    if (state_)
        xkb_state_unref(state_);
    if (keymap_)
        xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = xkb_state_new(keymap_);
    return true;
}

void KeyTranslator::SetModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                                 std::uint32_t group)
{
    if (state_)
        xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

SDL_Keysym KeyTranslator::Keysym(std::uint32_t evdevKey) const
{
    SDL_Keysym keysym{};
    // SDL names a key by its unshifted symbol, as X11's keyboard gives it.
    const xkb_keycode_t key = evdevKey + EvdevToXkb;
    const xkb_keysym_t* syms = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap_, key, xkb_state_key_get_layout(state_, key), 0, &syms);
    keysym.sym = count > 0 ? KeycodeOf(syms[0]) : SDLK_UNKNOWN;
    keysym.scancode = ScancodeOf(evdevKey);
    auto active = [&](const char* name) {
        return xkb_state_mod_name_is_active(state_, name, XKB_STATE_MODS_EFFECTIVE) > 0;
    };
    std::uint16_t mod = KMOD_NONE;
    if (active(XKB_MOD_NAME_CTRL))
        mod |= KMOD_LCTRL;
    if (active(XKB_MOD_NAME_SHIFT))
        mod |= KMOD_LSHIFT;
    if (active(XKB_MOD_NAME_ALT))
        mod |= KMOD_LALT;
    if (active(XKB_MOD_NAME_NUM))
        mod |= KMOD_NUM;
    if (active(XKB_MOD_NAME_CAPS))
        mod |= KMOD_CAPS;
    keysym.mod = mod;
    return keysym;
}

std::vector<SDL_Event> KeyTranslator::Press(std::uint32_t evdevKey) const
{
    if (!state_)
        return {};
    std::vector<SDL_Event> events;
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym = Keysym(evdevKey);
    events.push_back(down);

    // Control characters stay out of the text, as SDL leaves them out on X11: the rules take them
    // from the key-down.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    const int length = xkb_state_key_get_utf8(state_, evdevKey + EvdevToXkb, text.text.text, sizeof text.text.text);
    const auto first = static_cast<unsigned char>(text.text.text[0]);
    if (length > 0 && first >= 0x20 && first != 0x7F)
        events.push_back(text);
    return events;
}

} // namespace mironea::wayland
