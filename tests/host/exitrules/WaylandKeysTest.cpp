// Keys from a Wayland seat, read through the compositor's keymap, reach the exit rules as the same
// characters and the same Delete as X11 keys do.
#include "platform/wayland/KeyTranslator.h"
#include "screensaver/host/KeyCharacters.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mironea::host {
namespace {

// xkb keycodes are the kernel's evdev codes plus 8.
constexpr std::uint32_t EvdevToXkb = 8;

// A keyboard the way a compositor sees it: its keymap as text and the modifiers of the keys held.
class CompositorKeyboard {
public:
    // Compiles a keymap from a layout name through xkb's rule names, leaving rules, model and
    // variant at their defaults; keymap_ stays null when the layout cannot be compiled.
    explicit CompositorKeyboard(const char* layout)
        : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref)
    {
        xkb_rule_names names{};
        names.layout = layout;
        keymap_ = xkb_keymap_new_from_names(context_.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        state_ = xkb_state_new(keymap_);
    }
    ~CompositorKeyboard()
    {
        xkb_state_unref(state_);
        xkb_keymap_unref(keymap_);
    }
    // Press checks this so a missing layout is reported by name.
    bool Valid() const { return keymap_ != nullptr; }

    std::string KeymapText() const
    {
        // xkb hands back a malloc'd string that the caller must free, so it is copied before being
        // released.
        char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
        std::string copy = text;
        free(text);
        return copy;
    }
    // Hold presses without releasing, so the modifier stays depressed for the keyboard's life; Tap
    // presses and releases, which leaves a lock key such as NumLock locked.
    void Hold(std::uint32_t evdevKey) { xkb_state_update_key(state_, evdevKey + EvdevToXkb, XKB_KEY_DOWN); }
    void Tap(std::uint32_t evdevKey)
    {
        Hold(evdevKey);
        xkb_state_update_key(state_, evdevKey + EvdevToXkb, XKB_KEY_UP);
    }
    // As wl_keyboard.modifiers sends them.
    void SendModifiers(wayland::KeyTranslator& translator) const
    {
        // Depressed, latched and locked modifiers and the effective layout, in the order
        // wl_keyboard.modifiers carries them.
        translator.SetModifiers(xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
                                xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
                                xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
                                xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
    }

private:
    // Freed by its deleter after the destructor has released state_ and keymap_.
    std::unique_ptr<xkb_context, void (*)(xkb_context*)> context_;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
};

// What the exit rules make of one key press.
struct RulesSee {
    // ControlCharacter and Delete come from the key-down event; Text gathers every text-input
    // event.
    std::optional<unsigned char> ControlCharacter;
    bool Delete = false;
    std::string Text;
};

// A fresh keyboard and translator per call, so no modifier or lock survives between cases. The
// translator learns modifiers only from SendModifiers, which comes after NumLock is tapped and the
// modifiers held, and before the key is pressed.
RulesSee Press(const char* layout, const std::vector<std::uint32_t>& held, bool numLock, std::uint32_t key)
{
    CompositorKeyboard keyboard(layout);
    EXPECT_TRUE(keyboard.Valid()) << "no xkb keymap for " << layout;
    wayland::KeyTranslator translator;
    EXPECT_TRUE(translator.SetKeymap(keyboard.KeymapText().c_str()));
    if (numLock)
        keyboard.Tap(KEY_NUMLOCK);
    for (std::uint32_t modifier : held)
        keyboard.Hold(modifier);
    keyboard.SendModifiers(translator);
    RulesSee seen;
    // Press returns the SDL events for one key; the last test shows "a" gives two, the second
    // carrying its text.
    for (const SDL_Event& event : translator.Press(key)) {
        if (event.type == SDL_KEYDOWN) {
            seen.ControlCharacter = ControlCharacterOf(event.key.keysym);
            seen.Delete = IsDeleteKey(event.key.keysym);
        } else if (event.type == SDL_TEXTINPUT) {
            seen.Text += event.text.text;
        }
    }
    return seen;
}

TEST(WaylandKeys, GiveTheExitRulesWhatX11KeysGive)
{
    struct Case {
        const char* name;
        const char* layout;
        std::vector<std::uint32_t> held;
        bool numLock;
        std::uint32_t key;
        std::optional<unsigned char> controlCharacter;
        bool isDelete;
        const char* text;
    };
    // NumLock alone decides whether the keypad dot is Delete or '.'; Ctrl+1 keeps its text and
    // gives no control character; on the jp layout the key at KEY_LEFTBRACE is @, so Ctrl with it
    // gives 0.
    const Case cases[] = {
        {"a", "us", {}, false, KEY_A, std::nullopt, false, "a"},
        {"Shift+A", "us", {KEY_LEFTSHIFT}, false, KEY_A, std::nullopt, false, "A"},
        {"Shift+1", "us", {KEY_LEFTSHIFT}, false, KEY_1, std::nullopt, false, "!"},
        {"Ctrl+C", "us", {KEY_LEFTCTRL}, false, KEY_C, 3, false, ""},
        {"right Ctrl+Shift+C", "us", {KEY_RIGHTCTRL, KEY_LEFTSHIFT}, false, KEY_C, 3, false, ""},
        {"Ctrl+2", "us", {KEY_LEFTCTRL}, false, KEY_2, 0, false, ""},
        {"Ctrl+8", "us", {KEY_LEFTCTRL}, false, KEY_8, 127, false, ""},
        {"Ctrl+1 (its text is 1)", "us", {KEY_LEFTCTRL}, false, KEY_1, std::nullopt, false, "1"},
        {"Ctrl+@ (Japanese keyboard)", "jp", {KEY_LEFTCTRL}, false, KEY_LEFTBRACE, 0, false, ""},
        {"Backspace", "us", {}, false, KEY_BACKSPACE, '\b', false, ""},
        {"Ctrl+Backspace", "us", {KEY_LEFTCTRL}, false, KEY_BACKSPACE, 127, false, ""},
        {"Tab", "us", {}, false, KEY_TAB, '\t', false, ""},
        {"Enter", "us", {}, false, KEY_ENTER, '\r', false, ""},
        {"Ctrl+Enter", "us", {KEY_LEFTCTRL}, false, KEY_ENTER, '\n', false, ""},
        {"keypad Enter", "us", {}, false, KEY_KPENTER, '\r', false, ""},
        {"Escape", "us", {}, false, KEY_ESC, 27, false, ""},
        {"Delete", "us", {}, false, KEY_DELETE, std::nullopt, true, ""},
        {"keypad Delete (NumLock off)", "us", {}, false, KEY_KPDOT, std::nullopt, true, ""},
        {"keypad decimal point (NumLock on)", "us", {}, true, KEY_KPDOT, std::nullopt, false, "."},
        {"keypad 1 (NumLock on)", "us", {}, true, KEY_KP1, std::nullopt, false, "1"},
        {"Shift alone", "us", {}, false, KEY_LEFTSHIFT, std::nullopt, false, ""},
        {"a on a Japanese keyboard", "jp", {}, false, KEY_A, std::nullopt, false, "a"},
    };
    for (const Case& c : cases) {
        const RulesSee seen = Press(c.layout, c.held, c.numLock, c.key);
        EXPECT_EQ(seen.ControlCharacter, c.controlCharacter) << c.name;
        EXPECT_EQ(seen.Delete, c.isDelete) << c.name;
        EXPECT_EQ(seen.Text, c.text) << c.name;
    }
}

TEST(WaylandKeys, NothingBeforeTheKeymapAndAnUnreadableKeymapKeepsTheOldOne)
{
    // Before any keymap a press gives no events.
    wayland::KeyTranslator translator;
    EXPECT_TRUE(translator.Press(KEY_A).empty());
    CompositorKeyboard keyboard("us");
    ASSERT_TRUE(translator.SetKeymap(keyboard.KeymapText().c_str()));
    // A keymap that does not compile is refused and the one set before stays in use, so "a" still
    // gives its key-down and its text.
    EXPECT_FALSE(translator.SetKeymap("xkb_keymap { this is not a keymap"));
    const auto events = translator.Press(KEY_A);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_STREQ(events[1].text.text, "a");
}

} // namespace
} // namespace mironea::host
