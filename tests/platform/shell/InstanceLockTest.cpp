// The lock that keeps a second instance from starting: who holds it, and that it dies with them.
#include "platform/shell/InstanceLock.h"

#include "tests/support/ScratchFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mironea::shell {
namespace {

// A child process that takes the lock, reports through a pipe, then waits to be killed.
class LockingChild {
public:
    // Forks a child that tries the lock and reports 'y' or 'n' down a pipe. The parent blocks on
    // that one-byte read, so when the constructor returns, the child has already tried.
    explicit LockingChild(const std::filesystem::path& file)
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid_ = fork();
        // The child keeps the lock alive in scope and pauses until it is killed. _exit skips the
        // exit handlers and stream flushes it inherited from the parent.
        if (pid_ == 0) {
            close(fds[0]);
            auto lock = InstanceLock::Acquire(file, nullptr);
            const char taken = lock ? 'y' : 'n';
            (void)!write(fds[1], &taken, 1);
            pause();
            _exit(0);
        }
        // Closing the parent's write end means a child that dies before writing makes read return
        // 0. The expectation then fails and tookLock_ stays false.
        close(fds[1]);
        char taken = 0;
        EXPECT_EQ(read(fds[0], &taken, 1), 1);
        close(fds[0]);
        tookLock_ = taken == 'y';
    }
    ~LockingChild() { Kill(); }

    // SIGKILL gives the child no chance to run release code, so a lock found free afterwards was
    // dropped with the process. waitpid reaps the child, and resetting pid_ makes the destructor's
    // second call do nothing.
    void Kill()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    pid_t Pid() const { return pid_; }
    bool TookLock() const { return tookLock_; }

private:
    // A value of 0 means there is no child to kill; a failed fork's -1 is skipped by Kill as well.
    pid_t pid_ = 0;
    bool tookLock_ = false;
};

TEST(InstanceLockTest, NobodyHoldsAMissingOrFreshFile)
{
    test::ScratchFolder folder;
    EXPECT_FALSE(LockHolder(folder / "none.lock"));
    folder.Write("free.lock", "");
    EXPECT_FALSE(LockHolder(folder / "free.lock"));
}

TEST(InstanceLockTest, SecondInstanceIsRefusedAndToldWhoRuns)
{
    test::ScratchFolder folder;
    const auto file = folder / "idle.lock";
    LockingChild first(file);
    ASSERT_TRUE(first.TookLock());
    EXPECT_EQ(LockHolder(file), first.Pid());

    std::string error;
    // This process is refused while the child holds the lock, and the message must carry the
    // holder's pid.
    EXPECT_EQ(InstanceLock::Acquire(file, &error), nullptr);
    EXPECT_NE(error.find(std::to_string(first.Pid())), std::string::npos) << error;
}

TEST(InstanceLockTest, KilledHolderLeavesNoStaleLock)
{
    test::ScratchFolder folder;
    const auto file = folder / "idle.lock";
    LockingChild first(file);
    ASSERT_TRUE(first.TookLock());
    first.Kill();
    EXPECT_FALSE(LockHolder(file));
    std::string error;
    EXPECT_NE(InstanceLock::Acquire(file, &error), nullptr) << error;
}

TEST(InstanceLockTest, MissingFolderIsAMessage)
{
    test::ScratchFolder folder;
    std::string error;
    EXPECT_EQ(InstanceLock::Acquire(folder / "no" / "idle.lock", &error), nullptr);
    EXPECT_NE(error.find("idle.lock"), std::string::npos) << error;
}

} // namespace
} // namespace mironea::shell
