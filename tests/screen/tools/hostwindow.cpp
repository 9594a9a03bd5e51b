// A window that plays a screensaver host's part: it prints its id, then obeys lines on standard input
//   resize W H    changes its size
//   destroy       destroys it (and with it every child window)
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

    std::string command;
    while (std::cin >> command) {
        if (command == "resize") {
            unsigned width = 0, height = 0;
            std::cin >> width >> height;
            XResizeWindow(display, window, width, height);
        } else if (command == "destroy") {
            XDestroyWindow(display, window);
        }
        XSync(display, False);
    }
    XCloseDisplay(display);
    return 0;
}
