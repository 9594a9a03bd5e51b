// What became of the session lock when the display opened in password mode.
#pragma once

namespace mironea::gfx {

enum class SessionLockOutcome {
    NotOffered, // X11, XWayland, or a Wayland compositor without the session lock
    Refused,    // another locker holds the session
    Held,       // the session stays locked until it is given back
};

} // namespace mironea::gfx
