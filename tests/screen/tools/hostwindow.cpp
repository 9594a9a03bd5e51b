// A window that plays a screensaver host's part: it prints its id, then obeys lines on standard input
//   resize W H    changes its size
//   destroy       destroys it (and with it every child window)
//   unmap, map    unmaps it, maps it again
//   reparent      puts it into a new frame window in its place, as a window manager does
//   cover X Y W H maps a grey window of another client's kind over that part of the screen
//   uncover       destroys that window again
//   dark          prints how many of its pixels on screen are black
//   whole N       waits until at most N of them are, and prints how many milliseconds that took
//                 since the last command that changed a window (or "timeout" after 10 s)
// and ends on end of input.
//   hostwindow W H [X Y]
#include <X11/Xlib.h>

#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

using Clock = std::chrono::steady_clock;

// The window's pixels as the screen shows them (its children and whatever covers it included)
// that are black or nearly so.
static long DarkPixels(Display* display, Window window)
{
    XWindowAttributes place{};
    XGetWindowAttributes(display, window, &place);
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(place.width),
        static_cast<unsigned>(place.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return -1;
    long dark = 0;
    for (int row = 0; row < image->height; ++row) {
        for (int column = 0; column < image->width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            if ((pixel >> 16 & 0xff) <= 12 && (pixel >> 8 & 0xff) <= 12 && (pixel & 0xff) <= 12)
                ++dark;
        }
    }
    XDestroyImage(image);
    return dark;
}

static void PrintMillisecondsUntilWhole(Display* display, Window window, long mostDark, Clock::time_point since)
{
    const auto deadline = since + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        const long dark = DarkPixels(display, window);
        if (dark >= 0 && dark <= mostDark) {
            const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - since);
            std::printf("%.1f\n", static_cast<double>(waited.count()) / 1000.0);
            std::fflush(stdout);
            return;
        }
    }
    std::printf("timeout\n");
    std::fflush(stdout);
}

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
    Clock::time_point changed = Clock::now();
    std::string command;
    while (std::cin >> command) {
        if (command == "dark") {
            std::printf("%ld\n", DarkPixels(display, window));
            std::fflush(stdout);
            continue;
        }
        if (command == "whole") {
            long mostDark = 0;
            std::cin >> mostDark;
            PrintMillisecondsUntilWhole(display, window, mostDark, changed);
            continue;
        }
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
        changed = Clock::now();
    }
    XCloseDisplay(display);
    return 0;
}
