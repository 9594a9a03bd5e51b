// The snail's speed, the pickup order, the preference for added proverbs and the exit password,
// as the screensaver reads them at start.
#pragma once

#include "screensaver/settings/PasswordState.h"

#include <filesystem>

namespace mironea::settings {

// The range the dialog offers for "Speed" / "Value", in units of 100 ms.
constexpr int FastestSpeed = 2;
constexpr int SlowestSpeed = 5;

struct PlaySettings {
    int StepInterval = 300; // ms
    int KaitoMode = 2;
    bool PreferAdded = false;
    PasswordState Password;
};

// A hand-edited speed outside the dialog's range is clamped into it, so the snail neither
// races every tick nor stands still for minutes.
PlaySettings ReadPlaySettings(const std::filesystem::path& userDataFolder, int addedCount);

} // namespace mironea::settings
