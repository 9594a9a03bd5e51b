// The snail's speed, the pickup order, the preference for added proverbs and the exit password,
// as the screensaver reads them at start.
#include "screensaver/settings/PlaySettings.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/SettingsFiles.h"

#include <algorithm>

namespace mironea::settings {

PlaySettings ReadPlaySettings(const std::filesystem::path& userDataFolder, int addedCount)
{
    PlaySettings settings;
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists())
        return settings;
    int speed = std::clamp(ini.ReadInteger("Speed", "Value", 3), FastestSpeed, SlowestSpeed);
    settings.StepInterval = speed * 100;
    settings.KaitoMode = ini.ReadInteger("KaitoMode", "Value", 2);
    if (addedCount > 0)
        settings.PreferAdded = ini.ReadInteger("TuikaYusen", "Value", 0) != 0;
    settings.Password = ReadPasswordState(ini);
    return settings;
}

} // namespace mironea::settings
