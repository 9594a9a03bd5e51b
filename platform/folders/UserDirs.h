// Reads one entry of the XDG user-dirs.dirs file, the shell-style list of the user's special folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mironea::folders {

// The folder assigned to name (e.g. "XDG_DOCUMENTS_DIR") in the file's text, with "$HOME"
// expanded to home. nullopt when the name is not assigned or its value is neither
// "$HOME/..." nor an absolute path.
std::optional<std::string> FindUserDir(std::string_view fileText, std::string_view name, const std::string& home);

} // namespace mironea::folders
