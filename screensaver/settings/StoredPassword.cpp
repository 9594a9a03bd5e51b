// The exit password as the settings file keeps it, and the test of a typed sequence against it.
#include "screensaver/settings/StoredPassword.h"

#include <sodium.h>

namespace mironea::settings {

namespace {

bool Matches(const NoPassword&, std::string_view)
{
    return false;
}

bool Matches(const HashedPassword& stored, std::string_view typed)
{
    if (typed.size() != static_cast<std::size_t>(stored.ChrCount))
        return false;
    return SameDigest(DigestOf(stored.Salt, typed), stored.Hash);
}

bool Matches(const EarlierFormPassword& stored, std::string_view typed)
{
    return typed.size() == stored.Characters.size()
        && sodium_memcmp(typed.data(), stored.Characters.data(), typed.size()) == 0;
}

} // namespace

bool PasswordMatches(const StoredPassword& stored, std::string_view typed)
{
    return std::visit([typed](const auto& form) { return Matches(form, typed); }, stored);
}

} // namespace mironea::settings
