// The one program mironea-idle has started, watched through a pidfd.
#include "idle/ChildProgram.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared here so that posix_spawnp passes the current environment on to the started program.
extern char** environ;

namespace mironea::idle {

ChildProgram::~ChildProgram()
{
    // A screensaver on screen stays there until its user ends it; only the descriptor goes.
    if (pidFd_ >= 0)
        close(pidFd_);
}

bool ChildProgram::Start(const std::vector<std::string>& argv, std::string* error)
{
    if (Running()) {
        *error = "one still runs";
        return false;
    }
    // posix_spawnp wants non-const char pointers, so the arguments are copied; the copies must
    // outlive the call because pointers refers into them, and the null pointer ends the list.
    std::vector<std::string> copies = argv;
    std::vector<char*> pointers;
    for (std::string& argument : copies)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    // This searches PATH for the first argument and returns an error number instead of setting
    // errno, which is why strerror takes result.
    const int result = posix_spawnp(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ);
    if (result != 0) {
        *error = "cannot start " + argv[0] + ": " + std::strerror(result);
        return false;
    }
    pid_ = pid;
    // The pidfd becomes readable once the process ends, so poll can wait on it beside the other
    // descriptors.
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidFd_ < 0) {
        *error = std::string("cannot watch the started program: ") + std::strerror(errno);
        return false;
    }
    return true;
}

int ChildProgram::Reap()
{
    int status = 0;
    // Retried only when a signal interrupts the wait.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) { }
    close(pidFd_);
    pidFd_ = -1;
    pid_ = 0;
    // As the shell shows it: exit 3 gives 3, and a kill by SIGTERM (15) gives 128 + 15 = 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace mironea::idle
