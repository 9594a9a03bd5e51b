// The one program mironea-idle has started (the screensaver), watched through a pidfd so the loop
// learns of its end without polling.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace mironea::idle {

class ChildProgram {
public:
    ChildProgram() = default;
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // False, with the reason in error, when it cannot be started or one still runs.
    bool Start(const std::vector<std::string>& argv, std::string* error);
    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // For poll(): readable once it has ended; -1 while none runs.
    int Fd() const { return pidFd_; }
    // Collects its exit once Fd() is readable; its status as the shell would show it.
    int Reap();

private:
    pid_t pid_ = 0;
    int pidFd_ = -1;
};

} // namespace mironea::idle
