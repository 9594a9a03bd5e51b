// Which keys SDL reports only as key presses, never as text: Delete, and the control characters.
#include "screensaver/host/KeyCharacters.h"

namespace mironea::host {

namespace {

constexpr unsigned char Escape = 27;
constexpr unsigned char DeleteCharacter = 127;

// Ctrl with a key of the ASCII range, by the X keyboard's rule: "@", letters and "[\]^_" give
// 0 to 31 (SDL names letter keys by their lower case, which maps alike), and the digits 2 to 8
// stand for the symbols above them on a US keyboard.
std::optional<unsigned char> ControlWith(SDL_Keycode sym)
{
    if (sym == ' ' || (sym >= '@' && sym <= '~'))
        return static_cast<unsigned char>(sym & 0x1F);
    if (sym == '2')
        return 0;
    if (sym >= '3' && sym <= '7')
        return static_cast<unsigned char>(sym - '3' + Escape);
    if (sym == '8')
        return DeleteCharacter;
    if (sym == '/')
        return 31;
    return std::nullopt;
}

} // namespace

std::optional<unsigned char> ControlCharacterOf(const SDL_Keysym& key)
{
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    switch (key.sym) {
    case SDLK_BACKSPACE:
        return ctrl ? DeleteCharacter : '\b';
    case SDLK_TAB:
        return '\t';
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return ctrl ? '\n' : '\r';
    case SDLK_ESCAPE:
        return Escape;
    default:
        break;
    }
    if (!ctrl)
        return std::nullopt;
    return ControlWith(key.sym);
}

bool IsDeleteKey(const SDL_Keysym& key)
{
    if (key.sym == SDLK_DELETE)
        return true;
    return key.scancode == SDL_SCANCODE_KP_PERIOD && (key.mod & KMOD_NUM) == 0;
}

} // namespace mironea::host
