// A key that went down on the keyboard, described as SDL describes keys, with the text it types.
#pragma once

#include <string>

#include <SDL2/SDL_keyboard.h>

namespace mironea::x11 {

struct KeyboardKey {
    // The key as SDL would report it: sym (letters in lower case), Ctrl and NumLock in mod; no scancode.
    SDL_Keysym Key;
    // The UTF-8 text the key types; empty for keys that type nothing or a control character.
    std::string Text;
};

// The key for an X key symbol (as the keyboard's Shift, Caps Lock and NumLock made it) and modifier
// state; typed is what Xlib's lookup typed for it (a control character for Ctrl+letter).
KeyboardKey DescribeKey(unsigned long symbol, unsigned state, const std::string& typed);

} // namespace mironea::x11
