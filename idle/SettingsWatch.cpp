// Tells when "Settei.ini" in the user data folder was written (inotify).
#include "idle/SettingsWatch.h"

#include "screensaver/settings/SettingsFiles.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace mironea::idle {

SettingsWatch::SettingsWatch(const std::filesystem::path& userDataFolder)
{
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return;
    // Settings are replaced whole by a rename, or written in place by hand.
    watch_ = inotify_add_watch(fd_, userDataFolder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_ONLYDIR);
}

SettingsWatch::~SettingsWatch()
{
    if (fd_ >= 0)
        close(fd_);
}

bool SettingsWatch::SettingsChanged()
{
    const std::string name = settings::SetteiIniPath("").filename().string();
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    for (;;) {
        const ssize_t length = read(fd_, buffer, sizeof buffer);
        if (length <= 0)
            return changed;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->len > 0 && event->name == name)
                changed = true;
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace mironea::idle
