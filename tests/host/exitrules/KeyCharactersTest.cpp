// The characters that keys give the exit password besides SDL's text input, and which keys are Delete.
#include "screensaver/host/KeyCharacters.h"

#include <gtest/gtest.h>

#include "platform/x11/KeyboardKey.h"

// After the test framework: X's macros (None, Bool) clash with its names.
#include <X11/X.h>
#include <X11/keysym.h>

#include <optional>

namespace mironea::host {
namespace {

// Only sym, mod and scancode are filled; scancode matters to the Delete cases, which pass one, and
// is left unknown elsewhere.
SDL_Keysym Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN)
{
    SDL_Keysym key{};
    key.sym = sym;
    key.mod = mod;
    key.scancode = scancode;
    return key;
}

TEST(KeyCharacters, ControlCharactersOfKeys)
{
    struct Case {
        const char* name;
        SDL_Keysym key;
        std::optional<unsigned char> ch;
    };
    // Ctrl with a letter gives its place in the alphabet (A 1, C 3, Z 26) whatever Shift, Alt or
    // Caps Lock adds; Ctrl with @, [, \, ], ^, /, 2, 6 or 8 gives the matching control code; Ctrl
    // turns Enter into '\n' and Backspace into 127, while Escape stays 27. Alt alone gives
    // nothing.
    const Case cases[] = {
        {"Backspace", Key(SDLK_BACKSPACE), '\b'},
        {"Tab", Key(SDLK_TAB), '\t'},
        {"Enter", Key(SDLK_RETURN), '\r'},
        {"keypad Enter", Key(SDLK_KP_ENTER), '\r'},
        {"Escape", Key(SDLK_ESCAPE), 27},
        {"Ctrl+C", Key(SDLK_c, KMOD_LCTRL), 3},
        {"right Ctrl+A", Key(SDLK_a, KMOD_RCTRL), 1},
        {"Ctrl+Z", Key(SDLK_z, KMOD_LCTRL), 26},
        {"Ctrl+Shift+C", Key(SDLK_c, KMOD_LCTRL | KMOD_LSHIFT), 3},
        {"Ctrl+Alt+C", Key(SDLK_c, KMOD_LCTRL | KMOD_LALT), 3},
        {"Ctrl+C with Caps Lock", Key(SDLK_c, KMOD_LCTRL | KMOD_CAPS), 3},
        {"Ctrl+Enter", Key(SDLK_RETURN, KMOD_LCTRL), '\n'},
        {"Ctrl+Backspace", Key(SDLK_BACKSPACE, KMOD_LCTRL), 127},
        {"Ctrl+Escape", Key(SDLK_ESCAPE, KMOD_LCTRL), 27},
        {"Ctrl+@ (Japanese keyboard)", Key(SDLK_AT, KMOD_LCTRL), 0},
        {"Ctrl+[", Key(SDLK_LEFTBRACKET, KMOD_LCTRL), 27},
        {"Ctrl+\\", Key(SDLK_BACKSLASH, KMOD_LCTRL), 28},
        {"Ctrl+]", Key(SDLK_RIGHTBRACKET, KMOD_LCTRL), 29},
        {"Ctrl+^ (Japanese keyboard)", Key(SDLK_CARET, KMOD_LCTRL), 30},
        {"Ctrl+Space", Key(SDLK_SPACE, KMOD_LCTRL), 0},
        {"Ctrl+2", Key(SDLK_2, KMOD_LCTRL), 0},
        {"Ctrl+6", Key(SDLK_6, KMOD_LCTRL), 30},
        {"Ctrl+8", Key(SDLK_8, KMOD_LCTRL), 127},
        {"Ctrl+/", Key(SDLK_SLASH, KMOD_LCTRL), 31},
        // Printable characters come as text input only.
        {"a", Key(SDLK_a), std::nullopt},
        {"Shift+A", Key(SDLK_a, KMOD_LSHIFT), std::nullopt},
        {"Space", Key(SDLK_SPACE), std::nullopt},
        {"Ctrl+1 (text input gives 1)", Key(SDLK_1, KMOD_LCTRL), std::nullopt},
        {"Ctrl+- (text input gives -)", Key(SDLK_MINUS, KMOD_LCTRL), std::nullopt},
        // Keys without a character.
        {"Ctrl alone", Key(SDLK_LCTRL, KMOD_LCTRL), std::nullopt},
        {"Shift alone", Key(SDLK_LSHIFT, KMOD_LSHIFT), std::nullopt},
        {"F1", Key(SDLK_F1), std::nullopt},
        {"Ctrl+F1", Key(SDLK_F1, KMOD_LCTRL), std::nullopt},
        {"Delete", Key(SDLK_DELETE), std::nullopt},
        {"Alt+C", Key(SDLK_c, KMOD_LALT), std::nullopt},
    };
    // std::optional compares equal only when both are empty or both hold the same character.
    for (const Case& c : cases)
        EXPECT_EQ(ControlCharacterOf(c.key), c.ch) << c.name;
}

TEST(KeyCharacters, DeleteAndTheKeypadDeleteWithoutNumLock)
{
    struct Case {
        const char* name;
        SDL_Keysym key;
        bool isDelete;
    };
    // Delete is recognised by the key or by its scancode: the main Delete always counts, even with
    // NumLock or Ctrl, and the keypad '.' counts only without NumLock; with NumLock it is the
    // decimal point.
    const Case cases[] = {
        {"Delete", Key(SDLK_DELETE, KMOD_NONE, SDL_SCANCODE_DELETE), true},
        {"Delete with NumLock", Key(SDLK_DELETE, KMOD_NUM, SDL_SCANCODE_DELETE), true},
        {"Ctrl+Delete", Key(SDLK_DELETE, KMOD_LCTRL, SDL_SCANCODE_DELETE), true},
        {"keypad Delete", Key(SDLK_KP_PERIOD, KMOD_NONE, SDL_SCANCODE_KP_PERIOD), true},
        {"keypad Delete named Delete", Key(SDLK_DELETE, KMOD_NONE, SDL_SCANCODE_KP_PERIOD), true},
        {"keypad decimal point with NumLock", Key(SDLK_KP_PERIOD, KMOD_NUM, SDL_SCANCODE_KP_PERIOD), false},
        {"Backspace", Key(SDLK_BACKSPACE, KMOD_NONE, SDL_SCANCODE_BACKSPACE), false},
        {"full stop", Key(SDLK_PERIOD, KMOD_NONE, SDL_SCANCODE_PERIOD), false},
        {"keypad 0 without NumLock (Insert)", Key(SDLK_KP_0, KMOD_NONE, SDL_SCANCODE_KP_0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDeleteKey(c.key), c.isDelete) << c.name;
}

// In password mode the keys are read from the X keyboard itself: they give the same characters.
TEST(KeyCharacters, KeysReadFromTheXKeyboardGiveTheSameCharacters)
{
    // An X key as the X keyboard reports it: its keysym, its modifier state and the text it typed.
    struct Case {
        const char* name;
        unsigned long symbol;
        unsigned state;
        const char* typed;
        bool isDelete;
        std::optional<unsigned char> ch;
    };
    // The expectations mirror the SDL tables: X's "\b" for Ctrl+Backspace must still come out as
    // 127, and X's "\x03" for Ctrl+C as 3.
    const Case cases[] = {
        {"Delete", XK_Delete, 0, "\x7f", true, std::nullopt},
        {"keypad Delete", XK_KP_Delete, 0, "\x7f", true, std::nullopt},
        {"keypad decimal point with NumLock", XK_KP_Decimal, Mod2Mask, ".", false, std::nullopt},
        {"Backspace", XK_BackSpace, 0, "\b", false, '\b'},
        {"Ctrl+Backspace", XK_BackSpace, ControlMask, "\b", false, 127},
        {"Enter", XK_Return, 0, "\r", false, '\r'},
        {"Ctrl+Enter", XK_Return, ControlMask, "\r", false, '\n'},
        {"Escape", XK_Escape, 0, "\x1b", false, 27},
        {"Ctrl+C", XK_c, ControlMask, "\x03", false, 3},
        {"Ctrl+Shift+C", XK_C, ControlMask | ShiftMask, "\x03", false, 3},
        {"Ctrl+^", XK_asciicircum, ControlMask, "\x1e", false, 30},
        {"a", XK_a, 0, "a", false, std::nullopt},
        {"Ctrl+1", XK_1, ControlMask, "1", false, std::nullopt},
    };
    for (const Case& c : cases) {
        // DescribeKey turns the X keysym, state and typed text into the same SDL keysym the two
        // functions read, so both keyboards share one rule set.
        const x11::KeyboardKey key = x11::DescribeKey(c.symbol, c.state, c.typed);
        EXPECT_EQ(IsDeleteKey(key.Key), c.isDelete) << c.name;
        EXPECT_EQ(ControlCharacterOf(key.Key), c.ch) << c.name;
    }
}

} // namespace
} // namespace mironea::host
