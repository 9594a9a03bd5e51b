// Opening a user's file safely, reading a whole file, and replacing a file so that it is never seen half-written.
#include "platform/text/FileBytes.h"

#include "platform/text/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mironea::text {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const fs::path& file, int errorNumber)
{
    if (error)
        *error = "Cannot write \"" + file.string() + "\": " + std::strerror(errorNumber);
    return false;
}

// Creates a new, empty temporary file beside file, with the default permissions for new files.
int CreateTemporary(const fs::path& file, fs::path& temporary)
{
    const std::string base = "." + file.filename().string() + ".tmp" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = file.parent_path() / (base + std::to_string(attempt));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A replaced file keeps the permissions of the one it replaces, before a byte is written.
void KeepPermissions(int fd, const fs::path& file)
{
    struct stat old { };
    if (::stat(file.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
}

// Makes the rename itself durable. The new file is already complete, so a failure here
// is not reported.
void SyncFolder(const fs::path& folder)
{
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen())
        ::fsync(dir.Get());
}

bool Discard(const fs::path& temporary, std::string* error, const fs::path& file, int errorNumber)
{
    ::unlink(temporary.c_str());
    return Fail(error, file, errorNumber);
}

} // namespace

FileDescriptor OpenRegularFile(const fs::path& file, std::string* refusal)
{
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status { };
    if (!fd.IsOpen() || ::fstat(fd.Get(), &status) != 0)
        return FileDescriptor(-1);
    if (!S_ISREG(status.st_mode)) {
        if (refusal)
            *refusal = NotARegularFile(file);
        return FileDescriptor(-1);
    }
    // Reads of a regular file wait for the disk as they always do.
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string NotARegularFile(const fs::path& file)
{
    return "\"" + file.string() + "\" is not a regular file";
}

std::optional<std::string> ReadFileBytes(const fs::path& file, std::size_t limit, std::string* refusal)
{
    FileDescriptor fd = OpenRegularFile(file, refusal);
    if (!fd.IsOpen())
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(fd.Get(), buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

fs::path FinalTarget(const fs::path& file)
{
    // As many hops as the kernel follows; a longer chain is a loop, and the write fails on it.
    constexpr int MaxHops = 40;
    fs::path current = file;
    for (int hop = 0; hop < MaxHops; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(current, ec))
            return current;
        const fs::path next = fs::read_symlink(current, ec);
        if (ec)
            return current;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current;
}

bool WriteFileAtomically(
    const fs::path& file, std::string_view bytes, std::string* error, const fs::path& permissionsOf)
{
    const fs::path target = FinalTarget(file);
    fs::path temporary;
    FileDescriptor fd(CreateTemporary(target, temporary));
    if (!fd.IsOpen())
        return Fail(error, file, errno);

    KeepPermissions(fd.Get(), permissionsOf.empty() ? target : permissionsOf);
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0)
        return Discard(temporary, error, file, errno);
    if (!fd.Close())
        return Discard(temporary, error, file, errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return Discard(temporary, error, file, errno);
    SyncFolder(target.parent_path());
    return true;
}

} // namespace mironea::text
