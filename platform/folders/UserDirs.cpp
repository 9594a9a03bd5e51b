// Reads one entry of the XDG user-dirs.dirs file, the shell-style list of the user's special folders.
#include "platform/folders/UserDirs.h"

#include "platform/text/Lines.h"

namespace mironea::folders {

namespace {

// The text of a shell word: quotes removed, backslash escapes resolved.
std::string Unquote(std::string_view word)
{
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < word.size()) {
            out += word[++i];
        } else if (!quoted && (c == ' ' || c == '\t' || c == '#')) {
            break;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> ExpandHome(const std::string& value, const std::string& home)
{
    constexpr std::string_view homeVariable = "$HOME";
    if (value.starts_with(homeVariable) && (value.size() == homeVariable.size() || value[homeVariable.size()] == '/'))
        return home + value.substr(homeVariable.size());
    if (value.starts_with('/'))
        return value;
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindUserDir(std::string_view fileText, std::string_view name, const std::string& home)
{
    const std::string prefix = std::string(name) + "=";
    std::optional<std::string> found;
    // The file is sourced by shells, so a later assignment overrides an earlier one.
    for (const auto& line : text::SplitLines(fileText)) {
        std::string_view view = line;
        view.remove_prefix(std::min(view.find_first_not_of(" \t"), view.size()));
        if (view.starts_with(prefix))
            found = ExpandHome(Unquote(view.substr(prefix.size())), home);
    }
    return found;
}

} // namespace mironea::folders
