// Which bytes an exit password may hold: "!" to "~" without "*" (the mark of a registered one).
#pragma once

#include <string_view>

namespace mironea::settings {

bool IsPasswordChar(unsigned char ch);

// At least one character, every one of them a password character.
bool IsAcceptablePassword(std::string_view password);

} // namespace mironea::settings
