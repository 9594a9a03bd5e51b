// What the settings dialog loads from the settings files when shown, and what its OK stores.
#include "screensaver/settings/DialogSettings.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/SettingsKeys.h"
#include "screensaver/settings/StagedProfile.h"
#include "screensaver/settings/UserDataFolder.h"

namespace mironea::settings {

namespace {

bool WriteIniKeys(profile::Profile& ini, const DialogSettings& settings, std::string* error)
{
    return Write(ini, keys::Speed, settings.Speed, error) && Write(ini, keys::KaitoMode, settings.KaitoMode, error)
        && Write(ini, keys::TuikaYusen, settings.TuikaYusen, error)
        && Write(ini, keys::FontName, settings.FontName, error) && Write(ini, keys::BGMMode, settings.BGMMode, error)
        && Write(ini, keys::MusicName, settings.MusicName, error)
        && Write(ini, keys::MusicFolda, settings.MusicFolda, error)
        && Write(ini, keys::PassWordUse, settings.PassWordUse, error);
}

} // namespace

std::optional<StoredDialogSettings> ReadDialogSettings(const std::filesystem::path& userDataFolder)
{
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists())
        return std::nullopt;
    StoredDialogSettings stored;
    DialogSettings& values = stored.Values;
    values.Speed = Read(ini, keys::Speed);
    values.KaitoMode = Read(ini, keys::KaitoMode);
    values.TuikaYusen = Read(ini, keys::TuikaYusen);
    values.FontName = Read(ini, keys::FontName);
    values.FontStyle = ReadFontStyle(FontDatPath(userDataFolder)).value_or(gfx::StyleBold);
    values.MusicName = Read(ini, keys::MusicName);
    values.MusicFolda = Read(ini, keys::MusicFolda);
    values.BGMMode = Read(ini, keys::BGMMode);
    stored.ChrCount = Read(ini, keys::ChrCount);
    values.PassWordUse = Read(ini, keys::PassWordUse);
    return stored;
}

// The INI keys are all written into a copy first; "Font.dat" is replaced before the copy takes
// the file's place, so a failure at any step before that leaves both files as they were.
bool SaveDialogSettings(const std::filesystem::path& userDataFolder, const DialogSettings& settings, std::string* error)
{
    if (!CreateUserDataFolder(userDataFolder, error))
        return false;
    StagedProfile ini(SetteiIniPath(userDataFolder));
    return ini.Begin(error) && WriteIniKeys(ini.Copy(), settings, error)
        && WriteFontStyle(FontDatPath(userDataFolder), settings.FontStyle, error) && ini.Commit(error);
}

} // namespace mironea::settings
