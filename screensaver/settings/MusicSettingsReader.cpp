// The background music keys of "Settei.ini", read as the screensaver does 3 s after start.
#include "screensaver/settings/MusicSettingsReader.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/SettingsKeys.h"

namespace mironea::settings {

MusicSettings ReadMusicSettings(const std::filesystem::path& userDataFolder)
{
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists())
        return {};
    return {
        .SettingsFileExists = true,
        .Mode = Read(ini, keys::BGMMode),
        .MusicName = Read(ini, keys::MusicName),
        .MusicFolda = Read(ini, keys::MusicFolda),
    };
}

} // namespace mironea::settings
