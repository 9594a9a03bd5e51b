// Making sure the user data folder exists before the settings files are written.
#pragma once

#include <filesystem>
#include <string>

namespace mironea::settings {

// Creates the folder with every missing parent; true when it exists afterwards.
bool CreateUserDataFolder(const std::filesystem::path& userDataFolder, std::string* error);

} // namespace mironea::settings
