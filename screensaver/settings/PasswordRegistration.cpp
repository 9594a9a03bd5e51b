// Storing a new exit password in the hashed form, at once, replacing any earlier one.
#include "screensaver/settings/PasswordRegistration.h"

#include "screensaver/settings/Hex.h"
#include "screensaver/settings/PasswordChars.h"
#include "screensaver/settings/PasswordDigest.h"
#include "screensaver/settings/SettingsFiles.h"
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
    int old = ini.ReadInteger("PassWord", "ChrCount", 0);
    for (int i = 0; i < old && ini.KeyExists("PassWord", std::to_string(i)); ++i) {
        if (!ini.DeleteKey("PassWord", std::to_string(i), error))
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
    return ini.WriteInteger("PassWord", "ChrCount", static_cast<int>(password.size()), error)
        && ini.WriteString("PassWord", "Salt", ToLowerHex(*salt), error)
        && ini.WriteString("PassWord", "Hash", ToLowerHex(hash), error);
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
