// What the settings dialog loads from the settings files when shown, and what its OK stores.
#pragma once

#include "screensaver/settings/FontDat.h"
#include "screensaver/settings/SettingsKeys.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mironea::settings {

// The values OK stores, with the dialog's designed state as defaults.
struct DialogSettings {
    int Speed = keys::Speed.Default;
    int KaitoMode = keys::KaitoMode.Default;
    bool TuikaYusen = keys::TuikaYusen.Default;
    std::string FontName{keys::FontName.Default};
    std::uint8_t FontStyle = gfx::StyleBold;
    int BGMMode = keys::BGMMode.Default;
    std::string MusicName;
    std::string MusicFolda;
    bool PassWordUse = keys::PassWordUse.Default;
};

struct StoredDialogSettings {
    DialogSettings Values; // as stored; the controls clamp them to their ranges
    int ChrCount = 0; // of the registered password; saving never changes it
};

// nullopt when "Settei.ini" does not exist: the controls then keep their designed state.
std::optional<StoredDialogSettings> ReadDialogSettings(const std::filesystem::path& userDataFolder);

// Stores everything OK stores, creating the folder when needed. On failure error tells why and
// "Settei.ini" is as it was; the password registration keys are never touched.
bool SaveDialogSettings(
    const std::filesystem::path& userDataFolder, const DialogSettings& settings, std::string* error);

} // namespace mironea::settings
