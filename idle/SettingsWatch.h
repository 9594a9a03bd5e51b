// Tells when "Settei.ini" in the user data folder was written (inotify), so a wait time changed in
// the dialog applies without a restart.
#pragma once

#include <filesystem>

namespace mironea::idle {

class SettingsWatch {
public:
    // Watches nothing when the folder does not exist.
    explicit SettingsWatch(const std::filesystem::path& userDataFolder);
    ~SettingsWatch();
    SettingsWatch(const SettingsWatch&) = delete;
    SettingsWatch& operator=(const SettingsWatch&) = delete;

    bool Watching() const { return watch_ >= 0; }
    // For poll(); -1 when watching nothing.
    int Fd() const { return Watching() ? fd_ : -1; }
    // Reads what arrived; true when the settings file was among it.
    bool SettingsChanged();

private:
    int fd_ = -1;
    int watch_ = -1;
};

} // namespace mironea::idle
