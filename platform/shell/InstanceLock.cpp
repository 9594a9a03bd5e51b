// One process at a time holds a lock file; others can ask which process holds it.
#include "platform/shell/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace mironea::shell {

namespace {

struct flock WholeFile(short type)
{
    // l_start and l_len stay 0, and a length of 0 reaches to the end of the file, so the lock
    // covers the file however it grows.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

} // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& file, std::string* error)
{
    // O_NOFOLLOW refuses a symbolic link at the path; mode 0600 applies only when the file is
    // created.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (error)
            *error = "Cannot open \"" + file.string() + "\": " + std::strerror(errno);
        return nullptr;
    }
    struct flock lock = WholeFile(F_WRLCK);
    // F_SETLK does not wait; it fails at once when another process holds the lock.
    if (fcntl(fd, F_SETLK, &lock) != 0) {
        // Saved because close and LockHolder may overwrite errno.
        const int cause = errno;
        close(fd);
        if (error) {
            // The holder may end in between, and then the lock error is reported instead.
            const std::optional<pid_t> holder = LockHolder(file);
            *error = holder ? "Already running as process " + std::to_string(*holder)
                            : "Cannot lock \"" + file.string() + "\": " + std::strerror(cause);
        }
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock()
{
    close(fd_);
}

std::optional<pid_t> LockHolder(const std::filesystem::path& file)
{
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    struct flock lock = WholeFile(F_WRLCK);
    // F_GETLK reports a lock held by another process that would conflict with a write lock.
    const bool asked = fcntl(fd, F_GETLK, &lock) == 0;
    close(fd);
    if (!asked || lock.l_type == F_UNLCK)
        return std::nullopt;
    return lock.l_pid;
}

} // namespace mironea::shell
