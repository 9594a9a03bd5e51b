// The snail's speed, the pickup order, the preference for added proverbs and the exit password,
// as the screensaver reads them at start.
#pragma once

#include "screensaver/settings/PasswordState.h"
#include "screensaver/settings/SettingsKeys.h"

#include <filesystem>

namespace mironea::settings {

struct PlaySettings {
    int StepInterval = keys::Speed.Default * 100; // ms
    int KaitoMode = keys::KaitoMode.Default;
    bool PreferAdded = false;
    PasswordState Password;
};

// A hand-edited speed outside the dialog's range is clamped into it, so the snail neither
// races every tick nor stands still for minutes.
PlaySettings ReadPlaySettings(const std::filesystem::path& userDataFolder, int addedCount);

} // namespace mironea::settings
