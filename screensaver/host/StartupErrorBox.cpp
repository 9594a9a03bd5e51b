// The start-up error box, shown by a child process that ends with us.
#include "screensaver/host/StartupErrorBox.h"

#include <SDL2/SDL.h>
#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mironea::host {

namespace {

// In the box's process group: the whole group goes, SDL's own child with it.
void EndBoxGroup(int)
{
    ::kill(0, SIGKILL);
}

[[noreturn]] void RunBox(pid_t parent, const std::string& message)
{
    ::setpgid(0, 0);
    struct sigaction action { };
    action.sa_handler = EndBoxGroup;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) // ended before the line above
        ::_exit(0);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mironea", message.c_str(), nullptr);
    ::_exit(0);
}

} // namespace

void ShowStartupErrorBox(const std::string& message)
{
    // From here on a close signal ends us at once; the box follows through its parent-death signal.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    const pid_t parent = ::getpid();
    const pid_t box = ::fork();
    if (box < 0)
        return;
    if (box == 0)
        RunBox(parent, message);
    int status = 0;
    while (::waitpid(box, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace mironea::host
