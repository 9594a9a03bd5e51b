// A window that plays a screensaver host's part: it prints its id, then obeys lines on standard input
//   resize W H    changes its size
//   destroy       destroys it (and with it every child window)
//   unmap, map    unmaps it, maps it again
//   reparent      puts it into a new frame window in its place, as a window manager does
//   cover X Y W H maps a grey window of another client's kind over that part of the screen
//   uncover       destroys that window again
// and ends on end of input.
//   hostwindow W H [X Y]
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: hostwindow W H [X Y]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "hostwindow: no X display\n");
        return 2;
    }
    const int x = argc == 5 ? std::atoi(argv[3]) : 0;
    const int y = argc == 5 ? std::atoi(argv[4]) : 0;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True; // placed exactly, with or without a window manager
    attributes.background_pixel = 0x336699;
    Window window = XCreateWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(std::atoi(argv[1])),
        static_cast<unsigned>(std::atoi(argv[2])), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, window);
    XSync(display, False);
    std::printf("%lu\n", window);
    std::fflush(stdout);

    // A window over the host, placed exactly.
    auto openAbove = [&](int coverX, int coverY, unsigned width, unsigned height, unsigned long colour) {
        XSetWindowAttributes above{};
        above.override_redirect = True;
        above.background_pixel = colour;
        Window made = XCreateWindow(display, DefaultRootWindow(display), coverX, coverY, width, height, 0,
            CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &above);
        XMapRaised(display, made);
        return made;
    };

    Window cover = None;
    std::string command;
    while (std::cin >> command) {
        if (command == "resize") {
            unsigned width = 0, height = 0;
            std::cin >> width >> height;
            XResizeWindow(display, window, width, height);
        } else if (command == "destroy") {
            XDestroyWindow(display, window);
        } else if (command == "unmap") {
            XUnmapWindow(display, window);
        } else if (command == "map") {
            XMapRaised(display, window);
        } else if (command == "reparent") {
            XWindowAttributes place{};
            XGetWindowAttributes(display, window, &place);
            Window frame = openAbove(place.x, place.y, static_cast<unsigned>(place.width),
                static_cast<unsigned>(place.height), 0x000000);
            XReparentWindow(display, window, frame, 0, 0); // the server unmaps it and maps it again
        } else if (command == "cover") {
            int coverX = 0, coverY = 0;
            unsigned width = 0, height = 0;
            std::cin >> coverX >> coverY >> width >> height;
            cover = openAbove(coverX, coverY, width, height, 0x808080);
        } else if (command == "uncover" && cover != None) {
            XDestroyWindow(display, cover);
            cover = None;
        }
        XSync(display, False);
    }
    XCloseDisplay(display);
    return 0;
}
