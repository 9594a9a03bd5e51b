// The kernel's pseudo file systems, which the music search never enters.
#include "screensaver/musicfiles/KernelFileSystems.h"

#include <gtest/gtest.h>

#include <fstream>

namespace mironea::musicfiles {
namespace {

TEST(KernelFileSystemsTest, KernelTypesAreKnownAndDiskTypesAreNot)
{
    // Pseudo file systems of the kernel are recognised. Disk, network, FUSE, tmpfs, overlay and
    // the empty type are not.
    for (const char* type : {"proc", "sysfs", "devtmpfs", "devpts", "cgroup2", "debugfs", "securityfs"})
        EXPECT_TRUE(IsKernelFileSystemType(type)) << type;
    for (const char* type : {"ext4", "btrfs", "xfs", "tmpfs", "nfs4", "fuse.sshfs", "vfat", "overlay", ""})
        EXPECT_FALSE(IsKernelFileSystemType(type)) << type;
}

TEST(KernelFileSystemsTest, FoldersAreTheFixedOnesAndEveryKernelMount)
{
    // The test writes a small table in the /proc/mounts layout (device, mount point, type,
    // options, two numbers) into gtest's temporary folder.
    const std::string table = testing::TempDir() + "mounts";
    std::ofstream(table) << "/dev/sda1 / ext4 rw,relatime 0 0\n"
                            "proc /proc proc rw,nosuid 0 0\n"
                            "proc /srv/chroot/proc proc rw 0 0\n"
                            "sysfs /mnt/my\\040sys sysfs ro 0 0\n"
                            "tmpfs /tmp tmpfs rw 0 0\n"
                            "/dev/sdb1 /media/music vfat rw 0 0\n"
                            "devpts /dev/pts devpts rw 0 0\n";
    // The result is the fixed /proc, /sys and /dev, then the mount point of each kernel-type line
    // in table order. Duplicates such as a second /proc are kept, the escape \040 becomes a space,
    // and ext4, tmpfs and vfat lines are skipped.
    EXPECT_EQ(KernelFolders(table.c_str()),
        (std::vector<std::string>{"/proc", "/sys", "/dev", "/proc", "/srv/chroot/proc", "/mnt/my sys", "/dev/pts"}));
    // When the table cannot be read, only the three fixed folders are returned.
    EXPECT_EQ(KernelFolders("/nonexistent/mounts"), (std::vector<std::string>{"/proc", "/sys", "/dev"}));
}

TEST(KernelFileSystemsTest, InsideMeansTheFolderItselfOrBelowIt)
{
    const std::vector<std::string> folders = {"/proc", "/mnt/my sys"};
    EXPECT_TRUE(IsInsideAny("/proc", folders));
    EXPECT_TRUE(IsInsideAny("/proc/self/root", folders));
    EXPECT_TRUE(IsInsideAny("/mnt/my sys/kernel", folders));
    // A match must end at a path separator or at the end of the path. "/processes" shares the
    // prefix "/proc" but is outside it, and the root is inside neither listed folder.
    EXPECT_FALSE(IsInsideAny("/processes", folders));
    EXPECT_FALSE(IsInsideAny("/home/u/proc", folders));
    EXPECT_FALSE(IsInsideAny("/", folders));
}

} // namespace
} // namespace mironea::musicfiles
