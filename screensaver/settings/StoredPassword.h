// The exit password as the settings file keeps it, and the test of a typed sequence against it.
#pragma once

#include "screensaver/settings/PasswordDigest.h"

#include <string>
#include <string_view>
#include <variant>

namespace mironea::settings {

struct NoPassword { };

// What a registration stores: the length, the salt and SHA-256(salt ‖ password).
struct HashedPassword {
    int ChrCount = 0;
    PasswordSalt Salt{};
    PasswordDigest Hash{};
};

// The form that files from before hashing hold: the password's characters themselves.
struct EarlierFormPassword {
    std::string Characters;
};

using StoredPassword = std::variant<NoPassword, HashedPassword, EarlierFormPassword>;

// Whether typed, as a whole, is the stored password. NoPassword matches nothing.
bool PasswordMatches(const StoredPassword& stored, std::string_view typed);

} // namespace mironea::settings
