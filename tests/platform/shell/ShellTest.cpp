// Opening files with the desktop: one argument whatever the path holds, nothing left behind.
#include "platform/shell/Shell.h"

#include "tests/support/ScratchFolder.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace mironea::shell {
namespace {

namespace fs = std::filesystem;

// Every running child of this process that has ended but was not reaped.
int ZombieChildren()
{
    int zombies = 0;
    const std::string parent = std::to_string(::getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after its ')'.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        std::string state, ppid;
        fields >> state >> ppid;
        if (ppid == parent && state == "Z")
            ++zombies;
    }
    return zombies;
}

// Polls for an outcome of the child; the limit only keeps a broken build from hanging.
template <typename Condition> bool Eventually(Condition condition)
{
    for (int i = 0; i < 500; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class OpenWithDesktopTest : public testing::Test {
protected:
    void SetUp() override
    {
        oldPath_ = std::getenv("PATH");
        fs::create_directory(folder / "bin");
        ::setenv("PATH", (folder / "bin").c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", oldPath_.c_str(), 1); }

    // A stand-in for xdg-open that records its arguments, one per line, after their count.
    void InstallFakeXdgOpen() const
    {
        const auto script = folder / "bin" / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "printf '%s\\n' \"$#\" \"$@\" > '" << (folder / "args.tmp").string() << "'\n"
                              << "/bin/mv '" << (folder / "args.tmp").string() << "' '" << (folder / "args").string()
                              << "'\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    test::ScratchFolder folder;
    std::string oldPath_;
};

TEST_F(OpenWithDesktopTest, PathArrivesAsOneArgument)
{
    InstallFakeXdgOpen();
    const std::string path = "/home/u/Kuorte/MironeaData/追加する 言葉; rm -rf $HOME.txt";
    std::string error;
    ASSERT_TRUE(OpenWithDesktop(path, &error)) << error;

    ASSERT_TRUE(Eventually([&] { return fs::exists(folder / "args"); }));
    EXPECT_EQ(folder.Read("args"), "1\n" + path + "\n");
    EXPECT_TRUE(Eventually([] { return ZombieChildren() == 0; }));
}

// xdg-open's exit status is the only word of a failure (4: the file could not be opened).
TEST_F(OpenWithDesktopTest, ExitStatusDecidesSuccess)
{
    struct Case {
        int status;
        bool opened;
    };
    for (const Case c : {Case{0, true}, Case{4, false}, Case{3, false}}) {
        const auto script = folder / "bin" / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nexit " << c.status << "\n";
        fs::permissions(script, fs::perms::owner_all);
        std::string error;
        EXPECT_EQ(OpenWithDesktop("https://example.org/", &error), c.opened) << c.status;
        if (!c.opened)
            EXPECT_NE(error.find("status " + std::to_string(c.status)), std::string::npos) << error;
    }
    EXPECT_EQ(ZombieChildren(), 0);
}

TEST_F(OpenWithDesktopTest, MissingXdgOpenIsReported)
{
    std::string error;
    EXPECT_FALSE(OpenWithDesktop("/tmp/a.txt", &error));
    EXPECT_NE(error.find("xdg-open"), std::string::npos) << error;
}

} // namespace
} // namespace mironea::shell
