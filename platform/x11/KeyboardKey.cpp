// A key that went down on the keyboard, described as SDL describes keys, with the text it types.
#include "platform/x11/KeyboardKey.h"

#include <X11/X.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

namespace mironea::x11 {

namespace {

SDL_Keycode KeycodeOf(unsigned long symbol)
{
    switch (symbol) {
    case XK_BackSpace:
        return SDLK_BACKSPACE;
    case XK_Tab:
    case XK_ISO_Left_Tab:
        return SDLK_TAB;
    case XK_Return:
        return SDLK_RETURN;
    case XK_KP_Enter:
        return SDLK_KP_ENTER;
    case XK_Escape:
        return SDLK_ESCAPE;
    case XK_Delete:
    case XK_KP_Delete: // the keypad's decimal point key while NumLock is off
        return SDLK_DELETE;
    default:
        break;
    }
    // SDL's codes of the ASCII keys are their characters; it names letter keys by the lower case.
    if (symbol >= XK_A && symbol <= XK_Z)
        return static_cast<SDL_Keycode>(symbol - XK_A + 'a');
    if (symbol >= XK_space && symbol <= XK_asciitilde)
        return static_cast<SDL_Keycode>(symbol);
    return SDLK_UNKNOWN;
}

bool IsControlCharacter(char32_t ch)
{
    return ch < 0x20 || ch == 0x7F;
}

} // namespace

KeyboardKey DescribeKey(unsigned long symbol, unsigned state, const std::string& typed)
{
    KeyboardKey key{};
    key.Key.sym = KeycodeOf(symbol);
    key.Key.mod = static_cast<Uint16>(((state & ControlMask) ? KMOD_LCTRL : KMOD_NONE)
        | ((state & Mod2Mask) ? KMOD_NUM : KMOD_NONE));
    // Xlib turns Ctrl+letter and the like into control characters: those type no text, as in SDL.
    const bool typedControl = typed.size() == 1 && IsControlCharacter(static_cast<unsigned char>(typed[0]));
    const char32_t ch = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(symbol));
    if (typedControl || ch == 0 || IsControlCharacter(ch))
        return key;
    char utf8[8] = {};
    if (xkb_keysym_to_utf8(static_cast<xkb_keysym_t>(symbol), utf8, sizeof utf8) > 0)
        key.Text = utf8;
    return key;
}

} // namespace mironea::x11
