// Starts a program in a session of its own: one that the caller never waits for, or one it waits for.
#include "platform/shell/StartProgram.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace mironea::shell {

namespace {

// The program may run as long as the caller does or longer; a waiting thread reaps it whenever
// it ends, so no zombie is left behind and the caller never blocks.
void ReapWhenDone(pid_t child)
{
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
}

// Starts argv[0] in a session of its own, no shell between; nullopt, with a message, when it cannot.
std::optional<pid_t> Spawn(const std::vector<std::string>& argv, std::string* error)
{
    if (argv.empty()) {
        if (error)
            *error = "No program to start";
        return std::nullopt;
    }
    std::vector<std::string> copies = argv;
    std::vector<char*> pointers;
    for (std::string& argument : copies)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int result = posix_spawnp(&child, pointers[0], nullptr, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) {
        if (error)
            *error = "Cannot start " + argv[0] + ": " + std::strerror(result);
        return std::nullopt;
    }
    return child;
}

} // namespace

bool StartProgram(const std::vector<std::string>& argv, std::string* error)
{
    const std::optional<pid_t> child = Spawn(argv, error);
    if (!child)
        return false;
    ReapWhenDone(*child);
    return true;
}

bool RunProgram(const std::vector<std::string>& argv, std::string* error)
{
    const std::optional<pid_t> child = Spawn(argv, error);
    if (!child)
        return false;
    int status = 0;
    while (waitpid(*child, &status, 0) < 0) {
        if (errno != EINTR) {
            if (error)
                *error = argv[0] + " could not be waited for: " + std::strerror(errno);
            return false;
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    if (error)
        *error = WIFEXITED(status) ? argv[0] + " ended with status " + std::to_string(WEXITSTATUS(status))
                                   : argv[0] + " was ended by signal " + std::to_string(WTERMSIG(status));
    return false;
}

} // namespace mironea::shell
