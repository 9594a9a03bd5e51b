// The idle sources of each desktop, and choosing one at start.
#pragma once

#include "idle/IdleSource.h"
#include "platform/dbus/Bus.h"

#include <memory>
#include <string>

namespace mironea::idle {

// The first that answers: the Wayland compositor's idle protocol (WAYLAND_DISPLAY), GNOME's idle
// monitor (bus, may be null), the X server's timer (DISPLAY). Null when none does. why tells, for
// --verbose, which was chosen and why the ones before it were not.
std::unique_ptr<IdleSource> ChooseIdleSource(dbus::Bus* bus, std::string* why);

} // namespace mironea::idle
