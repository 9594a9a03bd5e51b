/*
 * Runs a wl_seat that offers only a keyboard, with a US keymap compiled once by xkbcommon and sent
 * to every keyboard a client binds. FocusKeyboard names the surface whose client gets enter, and
 * only that client's keyboards receive the keys. Text and key names are mapped to keycodes by
 * searching the keymap, and Shift is sent as a modifier around keys found on level 1. CreateSeat
 * fills the shared state and must run before any client binds.
 */
#include "Seat.h"

#include "Log.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-server-protocol.h>
#include <xkbcommon/xkbcommon.h>

namespace {

struct KeyStroke {
    uint32_t Keycode = 0;
    bool Shift = false;
};

struct Keyboard {
    xkb_context* Context = nullptr;
    xkb_keymap* Keymap = nullptr;
    std::string KeymapText;
    uint32_t ShiftMask = 0;
    std::vector<wl_resource*> Resources;
    wl_resource* Focus = nullptr;
    wl_display* Display = nullptr;
};
Keyboard keyboard;

// The keymap goes to each client in a file of its own, as the protocol asks.
void SendKeymap(wl_resource* resource)
{
    int fd = memfd_create("keymap", MFD_CLOEXEC);
    // The terminating NUL is written and counted in the size.
    size_t size = keyboard.KeymapText.size() + 1;
    // If the memfd or the write fails, the keyboard gets no keymap.
    if (fd < 0 || write(fd, keyboard.KeymapText.c_str(), size) != static_cast<ssize_t>(size)) {
        Log("error: the keymap cannot be written");
        if (fd >= 0)
            close(fd);
        return;
    }
    wl_keyboard_send_keymap(resource, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<uint32_t>(size));
    // libwayland sends its own copy of the fd, so this one is closed once the event is queued.
    close(fd);
}

void SendEnter(wl_resource* resource)
{
    // Enter goes only to a keyboard of the focused surface's client; with no focus nothing is
    // sent.
    if (keyboard.Focus == nullptr || wl_resource_get_client(resource) != wl_resource_get_client(keyboard.Focus))
        return;
    wl_array keys;
    wl_array_init(&keys);
    wl_keyboard_send_enter(resource, wl_display_next_serial(keyboard.Display), keyboard.Focus, &keys);
    wl_array_release(&keys);
}

void ForgetKeyboard(wl_resource* resource)
{
    std::erase(keyboard.Resources, resource);
}

void Release(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

const struct wl_keyboard_interface keyboardRequests = { Release };

void GetKeyboard(wl_client* client, wl_resource* seat, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &wl_keyboard_interface, wl_resource_get_version(seat), id);
    // The destructor takes the resource out of the list, so Strike never sends to a destroyed
    // keyboard.
    wl_resource_set_implementation(resource, &keyboardRequests, nullptr, ForgetKeyboard);
    keyboard.Resources.push_back(resource);
    SendKeymap(resource);
    SendEnter(resource);
}

void GetPointer(wl_client* client, wl_resource* seat, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &wl_pointer_interface, wl_resource_get_version(seat), id);
    wl_resource_set_implementation(resource, nullptr, nullptr, nullptr);
}

void GetTouch(wl_client*, wl_resource* seat, uint32_t)
{
    // Touch is not announced, so asking for it is a protocol error.
    wl_resource_post_error(seat, WL_SEAT_ERROR_MISSING_CAPABILITY, "no touch here");
}

const struct wl_seat_interface seatRequests = { GetPointer, GetKeyboard, GetTouch, Release };

void BindSeat(wl_client* client, void*, uint32_t version, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &wl_seat_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &seatRequests, nullptr, nullptr);
    wl_seat_send_capabilities(resource, WL_SEAT_CAPABILITY_KEYBOARD);
    if (version >= WL_SEAT_NAME_SINCE_VERSION)
        wl_seat_send_name(resource, "seat0");
}

std::optional<KeyStroke> KeyFor(xkb_keysym_t wanted)
{
    // Keys are searched in keycode order at levels 0 and 1 of the first layout; the first match
    // wins.
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keyboard.Keymap); code <= xkb_keymap_max_keycode(keyboard.Keymap);
         ++code) {
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const xkb_keysym_t* syms = nullptr;
            int count = xkb_keymap_key_get_syms_by_level(keyboard.Keymap, code, 0, level, &syms);
            if (std::find(syms, syms + count, wanted) != syms + count)
                return KeyStroke { code - 8, level == 1 };
        }
    }
    return std::nullopt;
}

void SendModifiers(wl_resource* resource, uint32_t depressed)
{
    wl_keyboard_send_modifiers(resource, wl_display_next_serial(keyboard.Display), depressed, 0, 0, 0);
}

void Strike(KeyStroke stroke)
{
    for (wl_resource* resource : keyboard.Resources) {
        if (keyboard.Focus == nullptr || wl_resource_get_client(resource) != wl_resource_get_client(keyboard.Focus))
            continue;
        if (stroke.Shift)
            SendModifiers(resource, keyboard.ShiftMask);
        // Each key is pressed and released at once, with time 0 and a fresh serial per event.
        for (auto state : { WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED })
            wl_keyboard_send_key(resource, wl_display_next_serial(keyboard.Display), 0, stroke.Keycode, state);
        // Shift is released after the key, so the next stroke starts unmodified.
        if (stroke.Shift)
            SendModifiers(resource, 0);
    }
}

} // namespace

void CreateSeat(wl_display* display)
{
    keyboard.Display = display;
    keyboard.Context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_rule_names names { "evdev", "pc105", "us", "", "" };
    keyboard.Keymap = xkb_keymap_new_from_names(keyboard.Context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char* text = xkb_keymap_get_as_string(keyboard.Keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    keyboard.KeymapText = text;
    std::free(text);
    // One bit at Shift's modifier index: index 0 gives mask 1.
    keyboard.ShiftMask = 1u << xkb_keymap_mod_get_index(keyboard.Keymap, XKB_MOD_NAME_SHIFT);
    wl_global_create(display, &wl_seat_interface, 5, nullptr, BindSeat);
}

void FocusKeyboard(wl_resource* surface)
{
    keyboard.Focus = surface;
    for (wl_resource* resource : keyboard.Resources)
        SendEnter(resource);
}

bool TypeText(const std::string& text)
{
    // Every stroke is found first, so a text with one unknown character types nothing.
    std::vector<KeyStroke> strokes;
    for (unsigned char c : text) {
        // Each byte of the string is converted to a keysym as a code point.
        auto stroke = KeyFor(xkb_utf32_to_keysym(c));
        if (!stroke)
            return false;
        strokes.push_back(*stroke);
    }
    std::ranges::for_each(strokes, Strike);
    return true;
}

bool PressKey(const std::string& keysymName)
{
    xkb_keysym_t keysym = xkb_keysym_from_name(keysymName.c_str(), XKB_KEYSYM_NO_FLAGS);
    // An unknown name gives NoSymbol and skips the search.
    auto stroke = keysym == XKB_KEY_NoSymbol ? std::nullopt : KeyFor(keysym);
    if (stroke)
        Strike(*stroke);
    return stroke.has_value();
}
