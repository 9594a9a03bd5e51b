// A small Wayland compositor for testing the session lock and fractional scales, which no compositor
// of the distribution offers. It draws nothing: it logs on standard output what the client does
// ("lock surface output=0", "ack output=0", "frame output=0 800x600 lit", "locked", "unlocked",
// "error: …"), types the keys and changes the scales that standard input asks for and saves the
// pictures it is shown.
//
//   testcompositor [--outputs 800x600,640x480@2] [--held-by-another | --no-lock] [--fractional]
//
// It prints "ready SOCKET" once clients can connect (XDG_RUNTIME_DIR must be set).
// --outputs: logical sizes, each with its scale after "@" (1 without).
// --held-by-another: another locker holds the session, so every lock is refused.
// --no-lock: no session lock is offered, as on most desktops.
// --fractional: wp_viewporter and wp_fractional_scale_manager_v1 are offered, so scales such as
// 1.5 are allowed; without it scales are whole numbers. Each buffer shown is logged with its scale
// and viewport either way.

#include "Commands.h"
#include "FractionalScale.h"
#include "Log.h"
#include "Outputs.h"
#include "Seat.h"
#include "SessionLock.h"
#include "Surfaces.h"
#include "Viewporter.h"
#include "XdgShell.h"

#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::string sizes = "800x600,640x480";
    bool heldByAnother = false;
    bool offerLock = true;
    bool fractional = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--outputs") == 0 && i + 1 < argc)
            sizes = argv[++i];
        else if (std::strcmp(argv[i], "--held-by-another") == 0)
            heldByAnother = true;
        else if (std::strcmp(argv[i], "--no-lock") == 0)
            offerLock = false;
        else if (std::strcmp(argv[i], "--fractional") == 0)
            fractional = true;
        else
            return Log("error: unknown argument %s", argv[i]), 2;
    }
    std::vector<Output> outputs = ParseOutputs(sizes);
    if (outputs.empty())
        return Log("error: outputs are WIDTHxHEIGHT or WIDTHxHEIGHT@SCALE, separated by commas"), 2;
    for (const Output& output : outputs) {
        if (!ValidScale(output.Scale, fractional))
            return Log("error: a scale is between 1 and 4, and a whole number without --fractional"), 2;
    }

    wl_display* display = wl_display_create();
    const char* socket = wl_display_add_socket_auto(display);
    if (socket == nullptr)
        return Log("error: no socket (is XDG_RUNTIME_DIR set?)"), 1;
    CreateCompositor(display);
    wl_display_init_shm(display);
    CreateOutputs(display, outputs);
    CreateSeat(display);
    CreateXdgShell(display, outputs);
    if (fractional) {
        CreateViewporter(display);
        CreateFractionalScaleManager(display);
    }
    if (offerLock)
        CreateSessionLockManager(display, outputs, heldByAnother);
    ReadCommands(display);

    Log("ready %s", socket);
    wl_display_run(display);
    wl_display_destroy_clients(display);
    wl_display_destroy(display);
    return 0;
}
