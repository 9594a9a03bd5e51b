// Reading the exit password settings of "Settei.ini" as the screensaver does at start.
#include "screensaver/settings/PasswordState.h"

#include "screensaver/settings/Hex.h"
#include "screensaver/settings/PasswordChars.h"
#include "screensaver/settings/SettingsKeys.h"

#include <string>

namespace mironea::settings {

namespace {

StoredPassword ReadHashedForm(const profile::Profile& ini, int chrCount)
{
    auto salt = ParseLowerHex<PasswordSalt{}.size()>(Read(ini, keys::Salt));
    auto hash = ParseLowerHex<PasswordDigest{}.size()>(Read(ini, keys::Hash));
    if (!salt || !hash)
        return NoPassword{};
    return HashedPassword{chrCount, *salt, *hash};
}

// A missing key reads as 0, which decodes to a control character, so a gap stops the loop at once
// however large "ChrCount" claims to be.
StoredPassword ReadEarlierForm(const profile::Profile& ini, int chrCount)
{
    EarlierFormPassword password;
    for (int i = 0; i < chrCount; ++i) {
        auto code = static_cast<unsigned>(Read(ini, keys::EarlierFormChar(std::to_string(i))));
        auto ch = static_cast<unsigned char>((code - EarlierFormOffset) & 0xFFu);
        if (!IsPasswordChar(ch))
            return NoPassword{};
        password.Characters.push_back(static_cast<char>(ch));
    }
    return password;
}

} // namespace

PasswordState ReadPasswordState(const profile::Profile& ini)
{
    if (!Read(ini, keys::PassWordUse))
        return {};
    int chrCount = Read(ini, keys::ChrCount);
    if (chrCount < 1)
        return {};
    StoredPassword password = Exists(ini, keys::Hash) ? ReadHashedForm(ini, chrCount) : ReadEarlierForm(ini, chrCount);
    if (std::holds_alternative<NoPassword>(password))
        return {};
    return {true, std::move(password)};
}

} // namespace mironea::settings
