// One process at a time holds a lock file; others can ask which process holds it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

namespace mironea::shell {

// A record lock on the whole file: the kernel drops it when the holder ends, however it ends, so a
// crashed holder never leaves a stale lock behind. Not inherited by child processes.
class InstanceLock {
public:
    // nullptr with a message in error when another process holds the lock or the file cannot be
    // opened (its folder is not created).
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& file, std::string* error);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) { }
    int fd_;
};

// The process holding the lock on file; nullopt when nobody does or the file does not exist.
std::optional<pid_t> LockHolder(const std::filesystem::path& file);

} // namespace mironea::shell
