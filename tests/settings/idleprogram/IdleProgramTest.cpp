// How the dialog finds, starts and ends mironea-idle: through the lock it holds while it runs.
#include "screensaver/settings/IdleProgram.h"

#include "platform/shell/InstanceLock.h"
#include "tests/support/ScratchFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace mironea::settings {
namespace {

namespace fs = std::filesystem;

// Polls up to 1000 times, 10 ms apart, giving up after about 10 seconds.
template <typename Condition> bool Eventually(Condition condition)
{
    for (int i = 0; i < 1000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class IdleProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The old value is kept so that TearDown can restore it, or unset the variable if it was
        // not set.
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        oldRuntime_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
    }
    void TearDown() override
    {
        if (oldRuntime_)
            ::setenv("XDG_RUNTIME_DIR", oldRuntime_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

    // A stand-in mironea-idle: holds the lock as the real one does until a signal ends it.
    pid_t StartHolder()
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The child takes the lock, reports "y" or "n" through the pipe, then waits until a
            // signal ends it.
            auto lock = shell::InstanceLock::Acquire(IdleProgramLockFile(), nullptr);
            (void)!write(fds[1], lock ? "y" : "n", 1);
            // SIGTERM has its default action here, so the child dies from the signal, which the
            // test checks with WIFSIGNALED.
            pause();
            _exit(0);
        }
        char taken = 0;
        // The parent blocks until the child reports, so the lock is already held before anything
        // asks whether the program is running.
        EXPECT_EQ(read(fds[0], &taken, 1), 1);
        close(fds[0]);
        close(fds[1]);
        EXPECT_EQ(taken, 'y');
        return child;
    }

    test::ScratchFolder folder;
    std::optional<std::string> oldRuntime_;
};

TEST_F(IdleProgramTest, LockFileLivesInTheRuntimeFolder)
{
    EXPECT_EQ(IdleProgramLockFile(), folder / "mironea-idle.lock");
    ::unsetenv("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR unset or empty, the lock falls back to /tmp with the user id in its
    // name.
    EXPECT_EQ(IdleProgramLockFile(), "/tmp/mironea-idle-" + std::to_string(getuid()) + ".lock");
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    EXPECT_EQ(IdleProgramLockFile(), "/tmp/mironea-idle-" + std::to_string(getuid()) + ".lock");
}

TEST_F(IdleProgramTest, RunningOneIsFoundAndEndedWithTerm)
{
    EXPECT_FALSE(RunningIdleProgram());
    const pid_t holder = StartHolder();
    // The process holding the lock is found by its pid.
    EXPECT_EQ(RunningIdleProgram(), holder);

    std::string error;
    ASSERT_TRUE(EndIdleProgram(&error)) << error;
    int status = 0;
    // waitpid collects the child, so its exit status can be checked.
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    // Once the holder has ended, its lock is free and no running program is found.
    EXPECT_FALSE(RunningIdleProgram());
}

TEST_F(IdleProgramTest, EndingWhenNoneRunsSucceeds)
{
    std::string error;
    EXPECT_TRUE(EndIdleProgram(&error)) << error;
}

TEST_F(IdleProgramTest, StartRunsTheProgramBesideUsInItsOwnSession)
{
    const fs::path program = folder / "mironea-idle";
    // Records its session id (the sixth field of its stat line), then ends.
    std::ofstream(program) << "#!/bin/sh\ncut -d' ' -f6 /proc/$$/stat > '" << (folder / "sid.tmp").string() << "'\n"
                           << "mv '" << (folder / "sid.tmp").string() << "' '" << (folder / "sid").string() << "'\n";
    // owner_all includes the execute bit, so the script can be started.
    fs::permissions(program, fs::perms::owner_all);
    std::string error;
    // StartIdleProgram runs mironea-idle from the given folder without waiting for it, hence the
    // polling below.
    ASSERT_TRUE(StartIdleProgram(folder.Path(), &error)) << error;
    // The script writes to a temporary name and then renames it, so "sid" appears only once it is
    // complete.
    ASSERT_TRUE(Eventually([&] { return fs::exists(folder / "sid"); }));
    // A session id different from the test's own shows that the program was started in a new
    // session.
    EXPECT_NE(std::stoi(folder.Read("sid")), getsid(0));
}

TEST_F(IdleProgramTest, MissingProgramIsAMessage)
{
    std::string error;
    EXPECT_FALSE(StartIdleProgram(folder / "nowhere", &error));
    // The error names the program it could not start.
    EXPECT_NE(error.find("mironea-idle"), std::string::npos) << error;
}

} // namespace
} // namespace mironea::settings
