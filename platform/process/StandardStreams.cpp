// Standard input, output and error that are always open, whatever the launcher left us.
#include "platform/process/StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace mironea::process {

namespace {

bool IsOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

} // namespace

void OpenStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (IsOpen(fd))
            continue;
        // open() takes the lowest free descriptor, which is this one; no CLOEXEC, children
        // inherit their standard streams.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd && opened >= 0) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

} // namespace mironea::process
