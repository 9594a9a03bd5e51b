// Making sure the user data folder exists before the settings files are written.
#include "screensaver/settings/UserDataFolder.h"

#include <system_error>

namespace mironea::settings {

bool CreateUserDataFolder(const std::filesystem::path& userDataFolder, std::string* error)
{
    std::error_code code;
    std::filesystem::create_directories(userDataFolder, code);
    if (!code)
        return true;
    if (error)
        *error = "Cannot create the folder " + userDataFolder.string() + ": " + code.message();
    return false;
}

} // namespace mironea::settings
