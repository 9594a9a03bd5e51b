// mironea-idle's loop: waits for the idle source, starts the program, waits for its end, and again,
// until the session ends or a signal asks it to.
#pragma once

#include "idle/ChildProgram.h"
#include "idle/IdleOptions.h"
#include "idle/IdleSource.h"
#include "idle/SettingsWatch.h"
#include "platform/dbus/Bus.h"
#include "platform/dbus/ScreenSaverService.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mironea::idle {

class IdleDaemon {
public:
    IdleDaemon(const IdleOptions& options, std::vector<std::string> program,
               const std::filesystem::path& userDataFolder);
    // The exit status: 0 after a signal, --once or the session's end; 1 when it cannot start.
    int Run();

private:
    enum class Start { Watching, StayOut, Failed };

    Start Open();
    void Say(const std::string& line) const;
    std::chrono::seconds StoredWait() const;
    void HandleIdle();
    void HandleChildEnd();
    void HandleInhibited(bool inhibited);
    void HandleSettingsChange();
    void WatchAgain();

    IdleOptions options_;
    std::vector<std::string> program_;
    std::filesystem::path userDataFolder_;
    std::chrono::seconds wait_{0};
    std::unique_ptr<dbus::Bus> bus_;
    std::unique_ptr<dbus::ScreenSaverService> service_;
    std::unique_ptr<IdleSource> source_;
    std::unique_ptr<SettingsWatch> settingsWatch_;
    ChildProgram child_;
    bool inhibited_ = false;
    bool done_ = false;
};

} // namespace mironea::idle
