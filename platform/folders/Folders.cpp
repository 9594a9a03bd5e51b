// Where the program, its data, the user's documents and the installed system live.
#include "platform/folders/Folders.h"

#include "platform/folders/UserDirs.h"
#include "platform/text/FileBytes.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace mironea::folders {

namespace {

std::string Environment(const char* name)
{
    // Unset and empty variables both come back as an empty string.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder()
{
    // An empty HOME falls back to the password database entry of the real user.
    std::string home = Environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    }
    return home;
}

// XDG ignores a relative XDG_CONFIG_HOME.
std::string ConfigFolderIn(const std::string& home)
{
    const std::string configured = Environment("XDG_CONFIG_HOME");
    // Only an absolute path counts; an empty or relative value gives home + "/.config".
    if (configured.starts_with('/'))
        return configured;
    return home + "/.config";
}

std::string WithoutTrailingSlashes(std::string path)
{
    // Keeps a lone "/" intact: "/a//" becomes "/a", "/" stays "/".
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

// XDG's documents folder of home ($HOME/Documents unless user-dirs.dirs says otherwise).
std::string DocumentsFolderIn(const std::string& home)
{
    // A missing or unreadable file, or an entry FindUserDir rejects, falls back to home +
    // "/Documents".
    const auto userDirs = text::ReadFileBytes(ConfigFolderIn(home) + "/user-dirs.dirs");
    const auto documents = userDirs ? FindUserDir(*userDirs, "XDG_DOCUMENTS_DIR", home) : std::nullopt;
    return WithoutTrailingSlashes(documents.value_or(home + "/Documents"));
}

} // namespace

std::string ProgramFolder()
{
    std::error_code ec;
    // /proc/self/exe links to the running executable, e.g. /opt/m/bin/mironea gives "/opt/m/bin/".
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the result is relative to the current directory.
    if (ec)
        return "./";
    return WithoutTrailingSlashes(executable.parent_path().string()) + "/";
}

std::string ProgramDataFolder()
{
    return ProgramFolder() + "MironeaData/";
}

std::string ConfigFolder()
{
    return ConfigFolderIn(HomeFolder());
}

std::string DocumentsFolder()
{
    return DocumentsFolderIn(HomeFolder());
}

std::string UserDataFolder()
{
    return UserDataFolderIn(HomeFolder());
}

std::string UserDataFolderIn(const std::string& home)
{
    // Builds on DocumentsFolderIn, so user-dirs.dirs under this home decides the base.
    return DocumentsFolderIn(home) + "/Kuorte/MironeaData";
}

std::string SystemFolder()
{
    const std::string configured = Environment("MIRONEA_SYSTEM_DIR");
    // An empty MIRONEA_SYSTEM_DIR is treated like an unset one.
    return configured.empty() ? "/usr/local/lib/mironea" : configured;
}

} // namespace mironea::folders
