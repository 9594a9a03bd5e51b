// The test compositor (tests/screen/lock/compositor) as a child process: it listens in a runtime
// folder of its own, and its log is read line by line while the client goes on handling events.
#pragma once

#include "platform/wayland/Connection.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace mironea::wayland::test {

class LockCompositorProcess {
public:
    // Starts it with these arguments and waits until it listens; WAYLAND_DISPLAY names it from then on.
    explicit LockCompositorProcess(const std::vector<std::string>& arguments);
    ~LockCompositorProcess();
    LockCompositorProcess(const LockCompositorProcess&) = delete;
    LockCompositorProcess& operator=(const LockCompositorProcess&) = delete;

    bool Listening() const { return !socket_.empty(); }
    // Reads its log, handling the client's events meanwhile, until a line equal to wanted comes
    // (true) or 20 seconds pass.
    bool WaitFor(std::string_view wanted, Connection* client = nullptr);
    // Every line logged so far.
    const std::vector<std::string>& Lines() const { return lines_; }
    // Whether a line equal to wanted was logged, and where (lines_.size() when not).
    std::size_t Find(std::string_view wanted) const;
    // The lines that name a protocol fault of the client.
    std::vector<std::string> Errors() const;

private:
    bool ReadLines(int timeoutMilliseconds);

    std::string runtimeFolder_;
    std::string socket_;
    pid_t pid_ = -1;
    int commands_ = -1;
    int log_ = -1;
    std::string unread_;
    std::vector<std::string> lines_;
};

} // namespace mironea::wayland::test
