// The scene font's face and style as the screensaver reads them at start.
#include "screensaver/settings/FontSettings.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/FontStyle.h"
#include "screensaver/settings/SettingsFiles.h"

namespace mironea::settings {

FontSettings ReadFontSettings(const std::filesystem::path& userDataFolder, const InstalledFaceTest& isInstalledFace)
{
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists() || !ini.KeyExists("Font", "Name"))
        return {};
    std::string name = ini.ReadString("Font", "Name", "");
    if (!isInstalledFace(name))
        return {};
    return {name, ReadFontStyle(FontDatPath(userDataFolder))};
}

} // namespace mironea::settings
