// Descriptors 0–2 are open after OpenStandardStreams, whichever of them the launcher closed, and
// the ones left open are kept as they were.
#include "platform/process/StandardStreams.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <algorithm>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using mironea::process::OpenStandardStreams;

// Failures the child reports through its exit status, one bit each.
enum Failure {
    StreamClosed = 1,
    NotNullDevice = 2,
    OpenStreamChanged = 4,
    NextFileOnStream = 8,
};

bool IsNullDevice(int fd)
{
    struct stat fdStat { }, nullStat { };
    return ::fstat(fd, &fdStat) == 0 && ::stat("/dev/null", &nullStat) == 0 && S_ISCHR(fdStat.st_mode)
        && fdStat.st_rdev == nullStat.st_rdev;
}

ino_t Inode(int fd)
{
    struct stat fdStat { };
    ::fstat(fd, &fdStat);
    return fdStat.st_ino;
}

// Runs in a child: each stream is first a pipe end, those in closed are closed, then the helper
// runs. The status is the set of failures.
int ClosedThenOpened(const std::vector<int>& closed)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return 64;
    for (int fd = 0; fd <= 2; ++fd)
        ::dup2(ends[fd == 0 ? 0 : 1], fd);
    ino_t pipeInode = Inode(0);
    for (int fd : closed)
        ::close(fd);
    ::close(ends[0]);
    ::close(ends[1]);

    OpenStandardStreams();

    int failures = 0;
    for (int fd = 0; fd <= 2; ++fd) {
        const bool wasClosed = std::find(closed.begin(), closed.end(), fd) != closed.end();
        if (::fcntl(fd, F_GETFD) == -1)
            failures |= StreamClosed;
        else if (wasClosed && !IsNullDevice(fd))
            failures |= NotNullDevice;
        else if (!wasClosed && Inode(fd) != pipeInode)
            failures |= OpenStreamChanged;
    }
    const int next = ::open("/dev/null", O_RDONLY);
    if (next >= 0 && next <= 2)
        failures |= NextFileOnStream;
    return failures;
}

TEST(StandardStreams, EveryClosedStreamIsOpenedOnTheNullDeviceAndTheOthersAreKept)
{
    const std::vector<std::vector<int>> cases = { {}, { 0 }, { 1 }, { 2 }, { 0, 2 }, { 1, 2 }, { 0, 1, 2 } };
    for (const auto& closed : cases) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(ClosedThenOpened(closed));
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        std::string closedText;
        for (int fd : closed)
            closedText += std::to_string(fd) + " ";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "closed: " << closedText;
    }
}

} // namespace
