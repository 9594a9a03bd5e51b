// mironea-idle: starts the screensaver when the session has been idle for the wait time.
#include "idle/IdleDaemon.h"
#include "idle/IdleOptions.h"
#include "idle/XscreensaverSetup.h"
#include "platform/folders/Folders.h"
#include "platform/process/StandardStreams.h"
#include "platform/shell/InstanceLock.h"
#include "screensaver/settings/IdleProgram.h"

#include <cstdlib>
#include <iostream>
#include <unistd.h>

using namespace mironea;

int main(int argc, char** argv)
{
    // Done before anything is written to the standard streams.
    process::OpenStandardStreams();
    std::string error;
    // argv + 1 skips the program's own name.
    const auto options = idle::ParseIdleOptions({argv + 1, argv + argc}, &error);
    if (!options) {
        std::cerr << "mironea-idle: " << error << "\n" << idle::IdleUsage;
        // Exit status 2 marks a usage error, and 1 marks a runtime failure.
        return 2;
    }
    if (options->Help) {
        std::cout << "mironea-idle starts the Mironea screensaver when the session has been idle for the wait time.\n"
                  << idle::IdleUsage;
        return 0;
    }
    // Handled before the instance lock, so it works even while another mironea-idle runs.
    if (options->Xscreensaver)
        return idle::AddToXscreensaver(std::cout, std::cerr);

    // The lock is held for as long as main runs.
    const auto lock = shell::InstanceLock::Acquire(settings::IdleProgramLockFile(), &error);
    if (!lock) {
        std::cerr << "mironea-idle: " << error << std::endl;
        return 1;
    }
    std::vector<std::string> program = options->Program;
    if (program.empty()) {
        program = {folders::ProgramFolder() + "Mironea.scr", "/s"};
        // Only the default program is checked for being executable; a program given with --run is
        // not.
        if (::access(program[0].c_str(), X_OK) != 0) {
            std::cerr << "mironea-idle: " << program[0] << " is missing" << std::endl;
            return 1;
        }
    }
    ::setenv(settings::IdleStartVariable, "1", 1);
    idle::IdleDaemon daemon(*options, program, folders::UserDataFolder());
    return daemon.Run();
}
