// Where the two settings files live inside the user data folder.
#pragma once

#include <filesystem>

namespace mironea::settings {

inline std::filesystem::path SetteiIniPath(const std::filesystem::path& userDataFolder)
{
    return userDataFolder / "Settei.ini";
}

inline std::filesystem::path FontDatPath(const std::filesystem::path& userDataFolder)
{
    return userDataFolder / "Font.dat";
}

} // namespace mironea::settings
