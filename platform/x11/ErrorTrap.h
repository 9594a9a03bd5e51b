// Catches the X errors of the requests made while it lives, instead of ending the process.
#pragma once

#include <X11/Xlib.h>

namespace mironea::x11 {

// One at a time, on the main thread: Xlib's error handler is global to the process.
class ErrorTrap {
public:
    explicit ErrorTrap(::Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Waits for the server's answers; true when one of the requests failed.
    bool Failed();

private:
    ::Display* display_;
    int (*previous_)(::Display*, XErrorEvent*);
};

} // namespace mironea::x11
