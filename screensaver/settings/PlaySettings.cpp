// The snail's speed, the pickup order, the preference for added proverbs and the exit password,
// as the screensaver reads them at start.
#include "screensaver/settings/PlaySettings.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/SettingsKeys.h"

#include <algorithm>

namespace mironea::settings {

PlaySettings ReadPlaySettings(const std::filesystem::path& userDataFolder, int addedCount)
{
    PlaySettings settings;
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists())
        return settings;
    int speed = std::clamp(Read(ini, keys::Speed), FastestSpeed, SlowestSpeed);
    settings.StepInterval = speed * 100;
    settings.KaitoMode = Read(ini, keys::KaitoMode);
    if (addedCount > 0)
        settings.PreferAdded = Read(ini, keys::TuikaYusen);
    settings.Password = ReadPasswordState(ini);
    return settings;
}

} // namespace mironea::settings
