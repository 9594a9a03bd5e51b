// Whether the screensaver can lock the running desktop, for saying so before anyone relies on it.
#pragma once

namespace mironea::wayland {

// The screensaver draws natively on Wayland: WAYLAND_DISPLAY names a compositor and
// MIRONEA_DISPLAY does not ask for X11 (XWayland) instead.
bool NativeWaylandChosen();

// Only a Wayland compositor that offers the session lock can be locked by us; X11 never.
bool DesktopCanBeLocked();

} // namespace mironea::wayland
