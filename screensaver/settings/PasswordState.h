// Reading the exit password settings of "Settei.ini" as the screensaver does at start.
#pragma once

#include "platform/profile/Profile.h"
#include "screensaver/settings/StoredPassword.h"

namespace mironea::settings {

// Files from before hashing keep each character's code plus this offset under the keys "0", "1", ...
constexpr int EarlierFormOffset = 500;

struct PasswordState {
    bool PasswordEnabled = false;
    StoredPassword ExitPassword; // never NoPassword while PasswordEnabled
};

// Password mode is on only when "Use" is set and a usable password is stored; a damaged
// hashed form, or an earlier form with a character that cannot be typed, switches it off.
PasswordState ReadPasswordState(const profile::Profile& ini);

} // namespace mironea::settings
