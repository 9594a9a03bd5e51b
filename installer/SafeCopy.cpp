// Copies one file so that the destination is either the old file or the whole new one, never a part.
#include "installer/SafeCopy.h"

#include "platform/text/FileDescriptor.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace mironea::installer {

namespace {

using text::FileDescriptor;

// This reads errno, so call it straight after the failing call, before anything else can change
// errno.
std::error_code LastError()
{
    return {errno, std::generic_category()};
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    struct stat first { };
    struct stat second { };
    // This follows links and compares device and inode, so it catches one file under two names. If
    // either stat fails, for example on a missing destination, the answer is false.
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// The temporary file under its own name until the copy is complete; removed unless moved into place.
class TemporaryFile {
public:
    // The temporary file goes in the destination's folder so the rename stays on one file system.
    // mkostemp rewrites the X's inside path_, which works because path_ is declared, and so built,
    // before fd_.
    explicit TemporaryFile(const std::filesystem::path& destination)
        : path_((destination.parent_path() / ("." + destination.filename().string() + ".XXXXXX")).string())
        , fd_(::mkostemp(path_.data(), O_CLOEXEC))
    {
    }
    ~TemporaryFile()
    {
        if (!placed_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Opened() const { return fd_.Get() >= 0; }
    int Fd() const { return fd_.Get(); }
    bool Close() { return fd_.Close(); }
    const char* Path() const { return path_.c_str(); }
    void Placed() { placed_ = true; }

private:
    std::string path_;
    FileDescriptor fd_;
    bool placed_ = false;
};

} // namespace

CopyResult SafeCopy(
    const std::filesystem::path& source, const std::filesystem::path& destination, mode_t mode, bool keepExisting)
{
    struct stat existing { };
    // lstat treats even a dangling link at the destination as existing, and keeps it.
    if (keepExisting && ::lstat(destination.c_str(), &existing) == 0)
        return {CopyOutcome::Kept, {}};
    if (SameFile(source, destination))
        return {CopyOutcome::SameFile, {}};

    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat sourceStat { };
    if (in.Get() < 0 || ::fstat(in.Get(), &sourceStat) != 0)
        return {CopyOutcome::SourceFailed, LastError()};
    // Only regular files are copied. A directory or device gives invalid_argument.
    if (!S_ISREG(sourceStat.st_mode))
        return {CopyOutcome::SourceFailed, std::make_error_code(std::errc::invalid_argument)};

    TemporaryFile temporary(destination);
    if (!temporary.Opened())
        return {CopyOutcome::DestinationFailed, LastError()};

    // Copies in 65536-byte pieces.
    std::array<char, 1 << 16> buffer;
    for (;;) {
        const ssize_t count = ::read(in.Get(), buffer.data(), buffer.size());
        // A read interrupted by a signal is retried rather than treated as failure.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {CopyOutcome::SourceFailed, LastError()};
        if (count == 0)
            break;
        if (!text::WriteAll(temporary.Fd(), std::string_view(buffer.data(), static_cast<size_t>(count))))
            return {CopyOutcome::DestinationFailed, LastError()};
    }
    // fchmod sets the exact mode, ignoring the umask. fsync puts the contents on disk before the
    // name can point at them, and a failing close counts as a failed write.
    if (::fchmod(temporary.Fd(), mode) != 0 || ::fsync(temporary.Fd()) != 0 || !temporary.Close())
        return {CopyOutcome::DestinationFailed, LastError()};

    // RENAME_NOREPLACE makes the rename fail with EEXIST when a destination appeared after the
    // lstat check, and that case is reported as Kept. Without the flag the rename replaces the old
    // file in one step.
    const unsigned flags = keepExisting ? RENAME_NOREPLACE : 0;
    if (::renameat2(AT_FDCWD, temporary.Path(), AT_FDCWD, destination.c_str(), flags) != 0) {
        if (keepExisting && errno == EEXIST)
            return {CopyOutcome::Kept, {}};
        return {CopyOutcome::DestinationFailed, LastError()};
    }
    // Once placed, the temporary name no longer belongs to this copy, so the destructor must not
    // unlink it.
    temporary.Placed();
    return {CopyOutcome::Copied, {}};
}

} // namespace mironea::installer
