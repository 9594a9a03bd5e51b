// Every key of "Settei.ini", read and written with its section, name and default.
#include "screensaver/settings/SettingsKeys.h"

namespace mironea::settings {

// Each reader passes the key's own default to the profile, so a missing key reads as that default
// and no caller has to name one.
int Read(const profile::Profile& ini, const IntegerKey& key)
{
    return ini.ReadInteger(key.Section, key.Name, key.Default);
}

bool Read(const profile::Profile& ini, const FlagKey& key)
{
    // The default goes in as 1 or 0, so a missing flag and a stored one come out through the same
    // test against 0.
    return ini.ReadInteger(key.Section, key.Name, key.Default ? 1 : 0) != 0;
}

std::string Read(const profile::Profile& ini, const TextKey& key)
{
    return ini.ReadString(key.Section, key.Name, key.Default);
}

bool Write(profile::Profile& ini, const IntegerKey& key, int value, std::string* error)
{
    return ini.WriteInteger(key.Section, key.Name, value, error);
}

bool Write(profile::Profile& ini, const FlagKey& key, bool value, std::string* error)
{
    return ini.WriteInteger(key.Section, key.Name, value ? 1 : 0, error);
}

bool Write(profile::Profile& ini, const TextKey& key, std::string_view value, std::string* error)
{
    return ini.WriteString(key.Section, key.Name, value, error);
}

} // namespace mironea::settings
