// Keys read from the X keyboard: described as SDL describes them, with the text they type; keys that
// another program sent are refused.
#include <gtest/gtest.h>

// After the test framework: X's macros (None, Bool) clash with its names.
#include "platform/x11/Connection.h"
#include "platform/x11/KeyPress.h"

#include <X11/keysym.h>

#include <cstdlib>

namespace mironea::x11 {
namespace {

// DescribeKey gets a keysym, the modifier state and the text Xlib typed. The cases show the key
// named without Shift (XK_A gives SDLK_a), only Ctrl and NumLock reported in mod, and control
// characters dropped from the text.
TEST(KeyboardKey, DescribesSymbolsAsSdlKeysWithTheirText)
{
    struct Case {
        const char* name;
        KeySym symbol;
        unsigned state;
        const char* typed;
        SDL_Keycode sym;
        Uint16 mod;
        const char* text;
    };
    // Text comes from the keysym where Xlib typed Latin-1 ("\xe9" becomes UTF-8 "\xc3\xa9") or
    // nothing at all (the kana key), while Super, Shift and F1 add no modifier or text.
    const Case cases[] = {
        {"a", XK_a, 0, "a", SDLK_a, KMOD_NONE, "a"},
        {"Shift+A names the key a, types A", XK_A, ShiftMask, "A", SDLK_a, KMOD_NONE, "A"},
        {"Shift+2 on a US keyboard", XK_at, ShiftMask, "@", SDLK_AT, KMOD_NONE, "@"},
        {"space", XK_space, 0, " ", SDLK_SPACE, KMOD_NONE, " "},
        {"Ctrl+C types a control character, no text", XK_c, ControlMask, "\x03", SDLK_c, KMOD_LCTRL, ""},
        {"Ctrl+1 types 1", XK_1, ControlMask, "1", SDLK_1, KMOD_LCTRL, "1"},
        {"Backspace", XK_BackSpace, 0, "\b", SDLK_BACKSPACE, KMOD_NONE, ""},
        {"Tab", XK_Tab, 0, "\t", SDLK_TAB, KMOD_NONE, ""},
        {"Enter", XK_Return, 0, "\r", SDLK_RETURN, KMOD_NONE, ""},
        {"Ctrl+Enter", XK_Return, ControlMask, "\r", SDLK_RETURN, KMOD_LCTRL, ""},
        {"keypad Enter", XK_KP_Enter, 0, "\r", SDLK_KP_ENTER, KMOD_NONE, ""},
        {"Escape", XK_Escape, 0, "\x1b", SDLK_ESCAPE, KMOD_NONE, ""},
        {"Delete", XK_Delete, 0, "\x7f", SDLK_DELETE, KMOD_NONE, ""},
        {"the keypad's Delete, NumLock off", XK_KP_Delete, 0, "\x7f", SDLK_DELETE, KMOD_NONE, ""},
        {"the keypad's point, NumLock on", XK_KP_Decimal, Mod2Mask, ".", SDLK_UNKNOWN, KMOD_NUM, "."},
        {"e acute, in UTF-8", XK_eacute, 0, "\xe9", SDLK_UNKNOWN, KMOD_NONE, "\xc3\xa9"},
        {"a kana key, typed nothing by Xlib", XK_kana_A, 0, "", SDLK_UNKNOWN, KMOD_NONE, "\xe3\x82\xa2"},
        {"Shift alone", XK_Shift_L, ShiftMask, "", SDLK_UNKNOWN, KMOD_NONE, ""},
        {"Super+D", XK_d, Mod4Mask, "d", SDLK_d, KMOD_NONE, "d"},
        {"F1", XK_F1, 0, "", SDLK_UNKNOWN, KMOD_NONE, ""},
    };
    for (const Case& c : cases) {
        // Each of the three checks names its case, so a failure shows which row broke.
        const KeyboardKey key = DescribeKey(c.symbol, c.state, c.typed);
        EXPECT_EQ(key.Key.sym, c.sym) << c.name;
        EXPECT_EQ(key.Key.mod, c.mod) << c.name;
        EXPECT_EQ(key.Text, c.text) << c.name;
    }
}

TEST(KeyboardKey, ReadsTheKeyboardsOwnKeysAndRefusesSentOnes)
{
    // Needs a running X server; without DISPLAY the test is skipped, not failed.
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    Connection connection = OpenConnection();
    ASSERT_NE(connection, nullptr);
    ::Display* display = connection.get();
    XKeyEvent event{};
    event.type = KeyPress;
    event.display = display;
    event.window = DefaultRootWindow(display);
    event.keycode = XKeysymToKeycode(display, XK_s);
    // A keycode of 0 means the server's keymap has no key for S.
    ASSERT_NE(event.keycode, 0u) << "the test server's keyboard has no S key";

    // ReadKeyPress looks the key up in the server's real keymap: with Shift the key is still s,
    // but it types "S".
    event.state = ShiftMask;
    const std::optional<KeyboardKey> shifted = ReadKeyPress(event);
    ASSERT_TRUE(shifted.has_value());
    EXPECT_EQ(shifted->Key.sym, SDLK_s);
    EXPECT_EQ(shifted->Text, "S");

    // Ctrl+S keeps its modifier and types no text, like Ctrl+C in the table.
    event.state = ControlMask;
    const std::optional<KeyboardKey> control = ReadKeyPress(event);
    ASSERT_TRUE(control.has_value());
    EXPECT_EQ(control->Key.mod, KMOD_LCTRL);
    EXPECT_EQ(control->Text, "");

    event.state = 0;
    // Only send_event differs from an accepted press; a synthetic event must give no key at all.
    event.send_event = True;
    EXPECT_FALSE(ReadKeyPress(event).has_value()) << "a key sent by another program counts";
}

} // namespace
} // namespace mironea::x11
