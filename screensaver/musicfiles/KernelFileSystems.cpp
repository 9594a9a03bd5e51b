// The kernel's pseudo file systems (/proc, /sys, /dev and the like): a search for files never enters them.
#include "screensaver/musicfiles/KernelFileSystems.h"

#include <mntent.h>

#include <algorithm>
#include <array>

namespace mironea::musicfiles {

// An exact, case-sensitive match of the mount's type name against the fixed list.
bool IsKernelFileSystemType(std::string_view type)
{
    static constexpr std::array<std::string_view, 17> Types
        = {"proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "debugfs", "tracefs", "pstore",
            "bpf", "configfs", "fusectl", "mqueue", "binfmt_misc", "efivarfs", "hugetlbfs"};
    return std::find(Types.begin(), Types.end(), type) != Types.end();
}

std::vector<std::string> KernelFolders(const char* mountTable)
{
    // The three folders are returned even when the mount table cannot be opened; a mount listed
    // again only repeats a test in IsInsideAny.
    std::vector<std::string> folders = {"/proc", "/sys", "/dev"};
    FILE* table = setmntent(mountTable, "r");
    if (!table)
        return folders;
    mntent entry{};
    char buffer[4096];
    // getmntent_r puts entry's strings inside buffer, so each mount point is copied into folders
    // before the next read.
    while (getmntent_r(table, &entry, buffer, sizeof buffer))
        if (IsKernelFileSystemType(entry.mnt_type))
            folders.emplace_back(entry.mnt_dir);
    endmntent(table);
    return folders;
}

bool IsInsideAny(const std::string& path, const std::vector<std::string>& folders)
{
    return std::any_of(folders.begin(), folders.end(), [&path](const std::string& folder) {
        // The match must end at a '/' or at the path's end: "/proc" covers "/proc" and "/proc/1"
        // but not "/processes".
        return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
    });
}

} // namespace mironea::musicfiles
