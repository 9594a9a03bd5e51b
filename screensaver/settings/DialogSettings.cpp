// What the settings dialog loads from the settings files when shown, and what its OK stores.
#include "screensaver/settings/DialogSettings.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/StagedProfile.h"
#include "screensaver/settings/UserDataFolder.h"

namespace mironea::settings {

namespace {

bool WriteIniKeys(profile::Profile& ini, const DialogSettings& settings, std::string* error)
{
    return ini.WriteInteger("Speed", "Value", settings.Speed, error)
        && ini.WriteInteger("KaitoMode", "Value", settings.KaitoMode, error)
        && ini.WriteInteger("TuikaYusen", "Value", settings.TuikaYusen ? 1 : 0, error)
        && ini.WriteString("Font", "Name", settings.FontName, error)
        && ini.WriteInteger("BGM", "Mode", settings.BGMMode, error)
        && ini.WriteString("BGM", "MusicName", settings.MusicName, error)
        && ini.WriteString("BGM", "MusicFolda", settings.MusicFolda, error)
        && ini.WriteInteger("PassWord", "Use", settings.PassWordUse ? 1 : 0, error);
}

} // namespace

std::optional<StoredDialogSettings> ReadDialogSettings(const std::filesystem::path& userDataFolder)
{
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists())
        return std::nullopt;
    StoredDialogSettings stored;
    DialogSettings& values = stored.Values;
    values.Speed = ini.ReadInteger("Speed", "Value", 3);
    values.KaitoMode = ini.ReadInteger("KaitoMode", "value", 2);
    values.TuikaYusen = ini.ReadInteger("TuikaYusen", "Value", 0) != 0;
    values.FontName = ini.ReadString("Font", "Name", DefaultFontName);
    values.FontStyle = ReadFontStyle(FontDatPath(userDataFolder)).value_or(FontStyleBold);
    values.MusicName = ini.ReadString("BGM", "MusicName", "");
    values.MusicFolda = ini.ReadString("BGM", "MusicFolda", "");
    values.BGMMode = ini.ReadInteger("BGM", "Mode", 0);
    stored.ChrCount = ini.ReadInteger("PassWord", "ChrCount", 0);
    values.PassWordUse = ini.ReadInteger("PassWord", "Use", 0) != 0;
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
