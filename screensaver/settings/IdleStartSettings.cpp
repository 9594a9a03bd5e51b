// Whether mironea-idle runs and how long the session idles before the screensaver starts.
#include "screensaver/settings/IdleStartSettings.h"

#include "platform/profile/Profile.h"
#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/StagedProfile.h"
#include "screensaver/settings/UserDataFolder.h"

namespace mironea::settings {

namespace {

// Both ends are inclusive, so a wait of 1 or 120 passes.
bool IsWaitInRange(int minutes)
{
    return minutes >= ShortestIdleWaitMinutes && minutes <= LongestIdleWaitMinutes;
}

} // namespace

IdleStartSettings ReadIdleStartSettings(const std::filesystem::path& userDataFolder)
{
    // When the file is missing, both fields keep the defaults of the keys.
    IdleStartSettings settings;
    profile::Profile ini(SetteiIniPath(userDataFolder));
    if (!ini.FileExists())
        return settings;
    // Enabled is taken as read, with no range to check.
    settings.Enabled = Read(ini, keys::IdleStartEnabled);
    const int minutes = Read(ini, keys::IdleStartWaitMinutes);
    // A value outside the range, for example 0 or 500, leaves WaitMinutes at its default rather
    // than being clamped.
    if (IsWaitInRange(minutes))
        settings.WaitMinutes = minutes;
    return settings;
}

bool SaveIdleStartSettings(
    const std::filesystem::path& userDataFolder, const IdleStartSettings& settings, std::string* error)
{
    // The check comes before the folder is created or the file is opened, so a refused wait writes
    // nothing.
    if (!IsWaitInRange(settings.WaitMinutes)) {
        if (error)
            *error = "The wait time must be between 1 and 120 minutes.";
        return false;
    }
    if (!CreateUserDataFolder(userDataFolder, error))
        return false;
    StagedProfile ini(SetteiIniPath(userDataFolder));
    // Begin must succeed before Copy is written to. Both keys go into the same copy, and Commit
    // runs only after both writes succeed, so a failed second write also drops the first one.
    return ini.Begin(error) && Write(ini.Copy(), keys::IdleStartEnabled, settings.Enabled, error)
        && Write(ini.Copy(), keys::IdleStartWaitMinutes, settings.WaitMinutes, error) && ini.Commit(error);
}

} // namespace mironea::settings
