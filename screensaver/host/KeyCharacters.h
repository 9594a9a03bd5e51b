// Which keys SDL reports only as key presses, never as text: Delete, and the control characters.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <optional>

namespace mironea::host {

// The control character a key produces, as a Windows or X keyboard gives it: Backspace 8, Tab 9,
// Enter 13, Escape 27, Ctrl+letter 1 to 26, Ctrl+Enter 10, Ctrl+Backspace 127, ... SDL drops these
// from its text input; printable characters come from the text input alone, so none is counted twice.
std::optional<unsigned char> ControlCharacterOf(const SDL_Keysym& key);

// Delete, and the keypad's Delete (its decimal point key while NumLock is off).
bool IsDeleteKey(const SDL_Keysym& key);

} // namespace mironea::host
