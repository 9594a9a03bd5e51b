// How long the desktop leaves the screen on before it blanks it by itself, where that can be read:
// GNOME's session idle delay, KDE's screen energy saving.
#pragma once

#include <optional>
#include <string_view>

namespace mironea::settings {

// Seconds, for the desktop named by XDG_CURRENT_DESKTOP; nullopt when it never blanks or when
// its delay cannot be read.
std::optional<int> DesktopBlankSeconds();

// KDE's delay on mains power in the text of its "powermanagementprofilesrc".
std::optional<int> KdeScreenOffSeconds(std::string_view powerProfiles);

} // namespace mironea::settings
