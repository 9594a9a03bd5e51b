// Catches the X errors of the requests made while it lives, instead of ending the process.
#include "platform/x11/ErrorTrap.h"

namespace mironea::x11 {

namespace {

bool errorSeen = false;

int RecordError(::Display*, XErrorEvent*)
{
    errorSeen = true;
    return 0;
}

} // namespace

ErrorTrap::ErrorTrap(::Display* display)
    : display_(display)
{
    XSync(display_, False);
    errorSeen = false;
    previous_ = XSetErrorHandler(RecordError);
}

ErrorTrap::~ErrorTrap()
{
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

bool ErrorTrap::Failed()
{
    XSync(display_, False);
    return errorSeen;
}

} // namespace mironea::x11
