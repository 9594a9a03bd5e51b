// An X client that does to the server's idle timer what video players do, for the idle tests:
//   reset    calls XResetScreenSaver every second until it is ended
//   suspend  holds XScreenSaverSuspend until it is ended
//   state    prints the timer's state: "on", "off" or "disabled" (suspended or no timeout)
//   timeout  prints the server's timeout in seconds
//   timeout SECONDS  sets it
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display || argc < 2) {
        std::fprintf(stderr, "usage: screensaver-client reset|suspend|state|timeout [SECONDS] (with an X display)\n");
        return 2;
    }
    if (std::strcmp(argv[1], "timeout") == 0) {
        int timeout = 0, interval = 0, blanking = 0, exposures = 0;
        XGetScreenSaver(display, &timeout, &interval, &blanking, &exposures);
        if (argc == 3)
            XSetScreenSaver(display, std::atoi(argv[2]), interval, blanking, exposures);
        else
            std::printf("%d\n", timeout);
        XCloseDisplay(display);
        return 0;
    }
    if (std::strcmp(argv[1], "reset") == 0) {
        for (;;) {
            XResetScreenSaver(display);
            XFlush(display);
            sleep(1);
        }
    }
    if (std::strcmp(argv[1], "suspend") == 0) {
        XScreenSaverSuspend(display, True);
        XSync(display, False);
        std::puts("suspended");
        std::fflush(stdout);
        pause();
    }
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    XScreenSaverQueryInfo(display, DefaultRootWindow(display), info);
    std::puts(info->state == ScreenSaverOn ? "on" : info->state == ScreenSaverOff ? "off" : "disabled");
    XFree(info);
    XCloseDisplay(display);
    return 0;
}
