// mironea-idle's loop.
#include "idle/IdleDaemon.h"

#include "idle/IdleSources.h"
#include "screensaver/settings/IdleStartSettings.h"

#include <csignal>
#include <iostream>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace mironea::idle {

namespace {

// The signals that end us arrive as a descriptor beside the others, so no handler runs between.
int EndSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, signal);
    // The signals must be blocked first; otherwise their default action ends the process instead
    // of queueing them on the descriptor.
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
}

bool Readable(const pollfd& entry)
{
    // A hang-up or error counts as readable so that its handler still runs; an unused entry (-1)
    // never does.
    return entry.fd >= 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR));
}

} // namespace

IdleDaemon::IdleDaemon(const IdleOptions& options, std::vector<std::string> program,
                       const std::filesystem::path& userDataFolder)
    : options_(options), program_(std::move(program)), userDataFolder_(userDataFolder)
{
}

void IdleDaemon::Say(const std::string& line) const
{
    if (options_.Verbose)
        std::cerr << "mironea-idle: " << line << std::endl;
}

std::chrono::seconds IdleDaemon::StoredWait() const
{
    if (options_.WaitSeconds)
        return std::chrono::seconds(*options_.WaitSeconds);
    return std::chrono::minutes(settings::ReadIdleStartSettings(userDataFolder_).WaitMinutes);
}

IdleDaemon::Start IdleDaemon::Open()
{
    std::string error;
    // The session bus is optional: without it the failure is only said in verbose mode, and the
    // loop runs without the D-Bus service.
    bus_ = dbus::Bus::OpenSession(&error);
    if (!bus_)
        Say(error);
    std::string why;
    source_ = ChooseIdleSource(bus_.get(), &why);
    if (!source_) {
        std::cerr << "mironea-idle: no idle source: " << why << std::endl;
        return Start::Failed;
    }
    Say(why);
    if (source_->OtherScreensaverRuns()) {
        std::cerr << "mironea-idle: xscreensaver runs for this display and starts the screensaver itself; "
                     "leaving it alone (mironea-idle --xscreensaver adds Mironea to it)"
                  << std::endl;
        // Run turns this into exit status 0, because staying out is not a failure.
        return Start::StayOut;
    }
    if (bus_) {
        service_ = dbus::ScreenSaverService::Claim(*bus_, &error);
        if (service_) {
            Say(std::string("offering ") + dbus::ScreenSaverService::Name);
            service_->OnInhibitedChanged([this](bool inhibited) { HandleInhibited(inhibited); });
            // Activity reported over D-Bus restarts the idle count, as input would.
            service_->OnUserActivity([this] { source_->ResetIdle(); });
        } else {
            Say(error);
        }
    }
    settingsWatch_ = std::make_unique<SettingsWatch>(userDataFolder_);
    source_->OnIdle([this] { HandleIdle(); });
    // A --wait from the command line wins over the stored minutes.
    wait_ = StoredWait();
    Say("waiting " + std::to_string(wait_.count()) + " s");
    source_->Watch(wait_);
    return Start::Watching;
}

int IdleDaemon::Run()
{
    // Set up before Open, so that a signal during setup is queued rather than ending the process
    // half-made.
    const int signals = EndSignals();
    const Start start = Open();
    if (start != Start::Watching) {
        close(signals);
        return start == Start::StayOut ? 0 : 1;
    }
    while (!done_) {
        // Rebuilt on every pass because the child's descriptor and the bus's wanted events change;
        // the handlers below depend on this index order.
        pollfd entries[] = {
            {signals, POLLIN, 0},
            {source_->Fd(), POLLIN, 0},
            {bus_ ? bus_->Fd() : -1, bus_ ? bus_->Events() : short(0), 0},
            {child_.Fd(), POLLIN, 0},
            {settingsWatch_->Fd(), POLLIN, 0},
        };
        // The bus's own timeouts bound the wait; without a bus the wait has no limit.
        const int timeout = bus_ ? bus_->TimeoutMilliseconds() : -1;
        // A failed poll, such as one interrupted by a signal, just tries again.
        if (poll(entries, std::size(entries), timeout) < 0)
            continue;
        if (Readable(entries[0])) {
            Say("ending on a signal");
            break;
        }
        // Run on every pass, not only when readable, so the bus also handles its timeouts and any
        // queued work.
        if (bus_ && !bus_->Process()) {
            Say("the session bus has gone");
            break;
        }
        // A source without a descriptor is dispatched on every pass; false means the session has
        // ended.
        if ((entries[1].fd < 0 || Readable(entries[1])) && !source_->Dispatch()) {
            Say("the session has gone");
            break;
        }
        // While no child runs, its entry is -1 and never readable.
        if (Readable(entries[3]))
            HandleChildEnd();
        if (Readable(entries[4]) && settingsWatch_->SettingsChanged())
            HandleSettingsChange();
    }
    close(signals);
    return 0;
}

void IdleDaemon::HandleIdle()
{
    // Idleness is ignored while the program already runs or while someone inhibits it.
    if (child_.Running() || inhibited_)
        return;
    if (source_->OtherScreensaverRuns()) {
        Say("xscreensaver has started for this display; leaving it alone");
        // Sets done_ so the loop ends after the current pass, with status 0.
        done_ = true;
        return;
    }
    std::string error;
    if (!child_.Start(program_, &error)) {
        std::cerr << "mironea-idle: " << error << std::endl;
        return;
    }
    Say("idle: started " + program_[0] + " (process " + std::to_string(child_.Pid()) + ")");
    // Meanwhile the desktop's own timers run as without us, so a monitor still sleeps.
    source_->Stop();
    if (service_)
        service_->SetActive(true);
}

void IdleDaemon::HandleChildEnd()
{
    const int status = child_.Reap();
    Say(program_[0] + " ended with status " + std::to_string(status));
    if (service_)
        service_->SetActive(false);
    // With --once the daemon ends after the first program has ended.
    if (options_.Once) {
        done_ = true;
        return;
    }
    WatchAgain();
}

void IdleDaemon::HandleInhibited(bool inhibited)
{
    inhibited_ = inhibited;
    Say(inhibited ? "inhibited" : "no longer inhibited");
    source_->Inhibit(inhibited);
}

void IdleDaemon::HandleSettingsChange()
{
    const std::chrono::seconds wait = StoredWait();
    // An unchanged wait leaves the current watch alone, so other writes to the settings do not
    // restart the idle count.
    if (wait == wait_)
        return;
    wait_ = wait;
    Say("wait time now " + std::to_string(wait_.count()) + " s");
    // While the program runs, the new wait takes effect at WatchAgain after it ends.
    if (!child_.Running())
        WatchAgain();
}

void IdleDaemon::WatchAgain()
{
    source_->Watch(wait_);
    // Inhibition is applied again after the watch restarts, so a restart does not drop it.
    if (inhibited_)
        source_->Inhibit(true);
}

} // namespace mironea::idle
