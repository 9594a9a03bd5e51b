// Which bytes an exit password may hold: "!" to "~" without "*" (the mark of a registered one).
#include "screensaver/settings/PasswordChars.h"

#include <algorithm>

namespace mironea::settings {

bool IsPasswordChar(unsigned char ch)
{
    return ch >= '!' && ch <= '~' && ch != '*';
}

bool IsAcceptablePassword(std::string_view password)
{
    return !password.empty() && std::all_of(password.begin(), password.end(), [](char c) {
        return IsPasswordChar(static_cast<unsigned char>(c));
    });
}

} // namespace mironea::settings
