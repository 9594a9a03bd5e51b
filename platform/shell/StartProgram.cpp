// Starts a program that outlives the caller's terminal and is never waited for by the caller.
#include "platform/shell/StartProgram.h"

#include <cerrno>
#include <cstring>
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

} // namespace

bool StartProgram(const std::vector<std::string>& argv, std::string* error)
{
    if (argv.empty()) {
        if (error)
            *error = "No program to start";
        return false;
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
        return false;
    }
    ReapWhenDone(child);
    return true;
}

} // namespace mironea::shell
