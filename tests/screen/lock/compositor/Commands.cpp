/*
 * Drives the test compositor from standard input through the Wayland event loop. ReadCommands
 * registers the descriptor; ReadInput gathers bytes into whole lines; Run passes each line's first
 * word to its handler and logs whether it was sent. End of input, or a failed read, terminates the
 * display.
 */
#include "Commands.h"

#include "Log.h"
#include "Pictures.h"
#include "ScaleChange.h"
#include "Seat.h"
#include "SessionLock.h"

#include <string>
#include <unistd.h>

namespace {

// Holds bytes after the last newline between reads, so a command split across reads runs once it
// is complete.
std::string unread;

void Run(const std::string& line)
{
    auto space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
    // The verb checks short-circuit, so only the verb's own handler runs. For example, "scale 0 2"
    // gives the verb "scale" and the argument "0 2". An unknown verb, or a handler returning
    // false, logs an error.
    bool sent = (verb == "type" && TypeText(argument)) || (verb == "key" && PressKey(argument))
        || (verb == "end-lock" && EndLock()) || (verb == "save" && SavePicture(argument))
        || (verb == "scale" && ChangeScale(argument));
    if (sent)
        Log("sent: %s", line.c_str());
    else
        Log("error: cannot do \"%s\"", line.c_str());
}

int ReadInput(int fd, uint32_t, void* data)
{
    char chunk[256];
    ssize_t count = read(fd, chunk, sizeof chunk);
    if (count <= 0) {
        wl_display_terminate(static_cast<wl_display*>(data));
        return 0;
    }
    unread.append(chunk, static_cast<size_t>(count));
    for (auto end = unread.find('\n'); end != std::string::npos; end = unread.find('\n')) {
        Run(unread.substr(0, end));
        unread.erase(0, end + 1);
    }
    // Flushing sends the events the commands produced to clients right away rather than at the
    // next dispatch.
    wl_display_flush_clients(static_cast<wl_display*>(data));
    return 0;
}

} // namespace

void ReadCommands(wl_display* display)
{
    wl_event_loop_add_fd(wl_display_get_event_loop(display), STDIN_FILENO, WL_EVENT_READABLE, ReadInput, display);
}
