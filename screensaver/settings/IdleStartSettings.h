// Whether mironea-idle runs and how long the session idles before the screensaver starts.
#pragma once

#include "screensaver/settings/SettingsKeys.h"

#include <filesystem>
#include <string>

namespace mironea::settings {

struct IdleStartSettings {
    bool Enabled = keys::IdleStartEnabled.Default;
    int WaitMinutes = keys::IdleStartWaitMinutes.Default;
};

// A wait outside 1–120 minutes or not a number reads as the default: a hand-edited 0 must not
// start the screensaver at once, nor a huge value never.
IdleStartSettings ReadIdleStartSettings(const std::filesystem::path& userDataFolder);

// Writes the two keys of our own section only, creating the folder when needed; every other byte
// of "Settei.ini" stays as it was. A wait outside the range is refused with a message in error.
bool SaveIdleStartSettings(
    const std::filesystem::path& userDataFolder, const IdleStartSettings& settings, std::string* error);

} // namespace mironea::settings
