// Opens a file or folder with the program the desktop associates with it.
#include "platform/shell/Shell.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace mironea::shell {

namespace {

// xdg-open may run as long as the program it starts; a waiting thread reaps it whenever it
// ends, so no zombie is left behind and the caller never blocks.
void ReapWhenDone(pid_t child)
{
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
}

} // namespace

bool OpenWithDesktop(const std::string& path, std::string* error)
{
    std::string program = "xdg-open";
    std::string argument = path;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (result != 0) {
        if (error)
            *error = "Cannot start xdg-open to open \"" + path + "\": " + std::strerror(result);
        return false;
    }
    ReapWhenDone(child);
    return true;
}

} // namespace mironea::shell
