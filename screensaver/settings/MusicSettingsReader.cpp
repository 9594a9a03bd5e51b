// The background music keys of "Settei.ini", read as the screensaver does 3 s after start.
#include "screensaver/settings/MusicSettingsReader.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/SettingsFiles.h"

namespace mironea::settings {

MusicSettings ReadMusicSettings(const std::filesystem::path& userDataFolder)
{
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists())
        return {};
    return {
        .settingsFileExists = true,
        .Mode = ini.ReadInteger("BGM", "Mode", 0),
        .MusicName = ini.ReadString("BGM", "MusicName", ""),
        .MusicFolda = ini.ReadString("BGM", "MusicFolda", ""),
    };
}

} // namespace mironea::settings
