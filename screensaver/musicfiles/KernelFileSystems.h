// The kernel's pseudo file systems (/proc, /sys, /dev and the like): a search for files never enters them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mironea::musicfiles {

// proc, sysfs, devtmpfs, devpts, cgroup and the other file systems that the kernel makes up.
bool IsKernelFileSystemType(std::string_view type);

// /proc, /sys, /dev and every mount point of a kernel file system type listed in the mount table.
std::vector<std::string> KernelFolders(const char* mountTable = "/proc/self/mounts");

// True when the path (absolute, without links) is one of the folders or lies inside one.
bool IsInsideAny(const std::string& path, const std::vector<std::string>& folders);

} // namespace mironea::musicfiles
