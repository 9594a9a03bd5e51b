// Storing a new exit password in the hashed form, at once, replacing any earlier one.
#include "screensaver/settings/PasswordRegistration.h"

#include "screensaver/settings/Hex.h"
#include "screensaver/settings/PasswordChars.h"
#include "screensaver/settings/PasswordDigest.h"
#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/SettingsKeys.h"
#include "screensaver/settings/StagedProfile.h"
#include "screensaver/settings/UserDataFolder.h"

namespace mironea::settings {

namespace {

bool Fail(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

// The earlier form's keys run without gaps from "0"; stopping at the first missing one keeps
// a hand-edited huge "ChrCount" from turning into billions of deletions.
bool DeleteEarlierForm(profile::Profile& ini, std::string* error)
{
    int old = Read(ini, keys::ChrCount);
    for (int i = 0; i < old; ++i) {
        const std::string name = std::to_string(i);
        const IntegerKey key = keys::EarlierFormChar(name);
        if (!Exists(ini, key))
            break;
        if (!Delete(ini, key, error))
            return false;
    }
    return true;
}

bool WriteHashedForm(profile::Profile& ini, std::string_view password, std::string* error)
{
    auto salt = DrawSalt();
    if (!salt)
        return Fail(error, "The system's secure random source cannot be used");
    PasswordDigest hash = DigestOf(*salt, password);
    return Write(ini, keys::ChrCount, static_cast<int>(password.size()), error)
        && Write(ini, keys::Salt, ToLowerHex(*salt), error) && Write(ini, keys::Hash, ToLowerHex(hash), error);
}

} // namespace

bool RegisterPassword(const std::filesystem::path& userDataFolder, std::string_view password, std::string* error)
{
    if (!IsAcceptablePassword(password))
        return Fail(error, "A password is made of the characters ! to ~ other than *");
    if (!CreateUserDataFolder(userDataFolder, error))
        return false;
    StagedProfile ini(SetteiIniPath(userDataFolder));
    return ini.Begin(error) && DeleteEarlierForm(ini.Copy(), error) && WriteHashedForm(ini.Copy(), password, error)
        && ini.Commit(error);
}

} // namespace mironea::settings
