// The background music keys of "Settei.ini", read as the screensaver does 3 s after start.
#pragma once

#include "screensaver/settings/SettingsKeys.h"

#include <filesystem>
#include <string>

namespace mironea::settings {

struct MusicSettings {
    bool SettingsFileExists = false;
    int Mode = keys::BGMMode.Default;
    std::string MusicName;
    std::string MusicFolda;
};

// The stored values as they are; whether the file or folder still exists is the player's test.
MusicSettings ReadMusicSettings(const std::filesystem::path& userDataFolder);

} // namespace mironea::settings
