// Storing a new exit password in the hashed form, at once, replacing any earlier one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mironea::settings {

// Removes the earlier form's keys, draws a new salt and writes "ChrCount", "Salt" and "Hash".
// A password that is empty or holds a character outside the accepted set is refused. On any
// failure error tells why and "Settei.ini" is as it was; "Use" is never touched.
bool RegisterPassword(const std::filesystem::path& userDataFolder, std::string_view password, std::string* error);

} // namespace mironea::settings
