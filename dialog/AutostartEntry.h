// The XDG autostart entry that starts mironea-idle with the user's session.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mironea::settings {

// <config folder>/autostart/mironea-idle.desktop.
std::filesystem::path AutostartEntryFile();

// The entry for idleProgram, its path quoted for the Exec line; nullopt when the path holds a
// control character, which no Exec line can carry.
std::optional<std::string> AutostartEntryText(const std::filesystem::path& idleProgram);

// Writes the entry in one rename, making its folder when missing; false with error set.
bool WriteAutostartEntry(
    const std::filesystem::path& entryFile, const std::filesystem::path& idleProgram, std::string* error);

// True when the entry is gone, also when it was never there; false with error set.
bool RemoveAutostartEntry(const std::filesystem::path& entryFile, std::string* error);

} // namespace mironea::settings
