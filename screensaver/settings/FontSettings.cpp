// The scene font's face and style as the screensaver reads them at start.
#include "screensaver/settings/FontSettings.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/FontDat.h"
#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/SettingsKeys.h"

namespace mironea::settings {

FontSettings ReadFontSettings(const std::filesystem::path& userDataFolder, const InstalledFaceTest& isInstalledFace)
{
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists() || !Exists(ini, keys::FontName))
        return {};
    std::string name = Read(ini, keys::FontName);
    if (!isInstalledFace(name))
        return {};
    return {name, ReadFontStyle(FontDatPath(userDataFolder))};
}

} // namespace mironea::settings
