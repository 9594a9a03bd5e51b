// How the settings dialog finds, starts and ends the user's mironea-idle.
#include "screensaver/settings/IdleProgram.h"

#include "platform/shell/InstanceLock.h"
#include "platform/shell/StartProgram.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace mironea::settings {

std::filesystem::path IdleProgramLockFile()
{
    // An empty value counts as unset. The uid in the /tmp name keeps each user's lock separate in
    // that shared folder.
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeFolder && *runtimeFolder)
        return std::filesystem::path(runtimeFolder) / (std::string(IdleProgramName) + ".lock");
    return "/tmp/" + std::string(IdleProgramName) + "-" + std::to_string(getuid()) + ".lock";
}

std::optional<pid_t> RunningIdleProgram()
{
    return shell::LockHolder(IdleProgramLockFile());
}

bool StartIdleProgram(const std::filesystem::path& programFolder, std::string* error)
{
    // The argument list holds only the program's path, so it starts without arguments.
    return shell::StartProgram({(programFolder / IdleProgramName).string()}, error);
}

bool EndIdleProgram(std::string* error)
{
    const std::optional<pid_t> running = RunningIdleProgram();
    // ESRCH means the process exited between the lookup and the signal, which counts as ended. A 0
    // from kill only means the signal was sent, not that the process has ended.
    if (!running || kill(*running, SIGTERM) == 0 || errno == ESRCH)
        return true;
    // This is reached for other kill errors, for example EPERM when the lock holder's process
    // cannot be signalled.
    if (error)
        *error = "Cannot end " + std::string(IdleProgramName) + " (process " + std::to_string(*running)
            + "): " + std::strerror(errno);
    return false;
}

} // namespace mironea::settings
