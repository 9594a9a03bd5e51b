/*
 * Starts the test compositor as a child process with a runtime folder of its own, writing to its
 * standard input through one pipe and reading its log from another. The constructor forks, execs,
 * then reads the log until a "ready <socket>" line, end of file or Patience, and exports
 * XDG_RUNTIME_DIR and WAYLAND_DISPLAY so later Wayland connections in this process reach the
 * child. ReadLines splits the log into lines_, keeping an unfinished tail in unread_; Find and
 * WaitFor look for exact lines. The destructor closes standard input, waits for the child (killing
 * it after Patience), then unsets WAYLAND_DISPLAY and removes the folder.
 */
#include "LockCompositorProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mironea::wayland::test {

namespace {

// One bound shared by the wait for "ready", by WaitFor and by the destructor before it sends
// SIGKILL.
constexpr auto Patience = std::chrono::seconds(20);

} // namespace

LockCompositorProcess::LockCompositorProcess(const std::vector<std::string>& arguments)
{
    std::string folder = (std::filesystem::temp_directory_path() / "mironea-wayland-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place; on failure pid_ stays -1 and Listening() is
    // false.
    if (mkdtemp(folder.data()) == nullptr)
        return;
    runtimeFolder_ = folder;
    int commandPipe[2];
    int logPipe[2];
    if (pipe2(commandPipe, O_CLOEXEC) != 0 || pipe2(logPipe, O_CLOEXEC) != 0)
        return;
    pid_ = fork();
    // In the child: dup2 gives stdin and stdout copies without close-on-exec, while the O_CLOEXEC
    // originals close at execv; 127 reports a failed exec.
    if (pid_ == 0) {
        dup2(commandPipe[0], STDIN_FILENO);
        dup2(logPipe[1], STDOUT_FILENO);
        setenv("XDG_RUNTIME_DIR", runtimeFolder_.c_str(), 1);
        std::vector<char*> argv { const_cast<char*>(MIRONEA_TEST_COMPOSITOR) };
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent drops the child's ends, so reading the log sees end of file once the child exits,
    // and the child sees end of input when commands_ is closed.
    close(commandPipe[0]);
    close(logPipe[1]);
    commands_ = commandPipe[1];
    log_ = logPipe[0];
    auto start = std::chrono::steady_clock::now();
    // Stops at the ready line, at Patience, or when ReadLines reports end of file; each pass
    // rescans every line read so far.
    while (socket_.empty() && std::chrono::steady_clock::now() - start < Patience && ReadLines(1000)) {
        for (const std::string& line : lines_) {
            // "ready wayland-0" yields the socket "wayland-0": substr(6) drops "ready ".
            if (line.starts_with("ready "))
                socket_ = line.substr(6);
        }
    }
    // Exported even when no ready line came, in which case WAYLAND_DISPLAY is set empty.
    setenv("XDG_RUNTIME_DIR", runtimeFolder_.c_str(), 1);
    setenv("WAYLAND_DISPLAY", socket_.c_str(), 1);
}

// The end of its standard input ends it; a compositor that does not go is killed.
LockCompositorProcess::~LockCompositorProcess()
{
    if (commands_ >= 0)
        close(commands_);
    if (pid_ > 0) {
        int status = 0;
        auto start = std::chrono::steady_clock::now();
        // While waitpid with WNOHANG returns 0 the child still runs; the log keeps being drained
        // so the child is not stuck writing into a full pipe.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start > Patience) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            ReadLines(100);
        }
    }
    if (log_ >= 0)
        close(log_);
    unsetenv("WAYLAND_DISPLAY");
    if (!runtimeFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeFolder_, ignored);
    }
}

bool LockCompositorProcess::ReadLines(int timeoutMilliseconds)
{
    pollfd readable { .fd = log_, .events = POLLIN, .revents = 0 };
    // A timeout or poll failure still counts as open; only a read of 0 or an error reports the
    // end.
    if (poll(&readable, 1, timeoutMilliseconds) <= 0)
        return true;
    char chunk[4096];
    ssize_t count = read(log_, chunk, sizeof chunk);
    if (count <= 0)
        return false;
    unread_.append(chunk, static_cast<std::size_t>(count));
    // With unread_ "ab\ncd", the line "ab" is added and "cd" waits for its newline.
    for (auto end = unread_.find('\n'); end != std::string::npos; end = unread_.find('\n')) {
        lines_.push_back(unread_.substr(0, end));
        unread_.erase(0, end + 1);
    }
    return true;
}

bool LockCompositorProcess::WaitFor(std::string_view wanted, Connection* client)
{
    auto start = std::chrono::steady_clock::now();
    while (Find(wanted) == lines_.size()) {
        if (std::chrono::steady_clock::now() - start > Patience)
            return false;
        // When the client's dispatch fails or the log ends, one last Find decides the answer.
        if (client != nullptr && !client->Dispatch())
            return Find(wanted) != lines_.size();
        if (!ReadLines(20))
            return Find(wanted) != lines_.size();
    }
    return true;
}

std::size_t LockCompositorProcess::Find(std::string_view wanted) const
{
    // Only whole lines equal to wanted match; a line merely starting with it does not.
    return static_cast<std::size_t>(std::find(lines_.begin(), lines_.end(), wanted) - lines_.begin());
}

std::vector<std::string> LockCompositorProcess::Errors() const
{
    std::vector<std::string> errors;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(errors),
                 [](const std::string& line) { return line.starts_with("error:"); });
    return errors;
}

} // namespace mironea::wayland::test
