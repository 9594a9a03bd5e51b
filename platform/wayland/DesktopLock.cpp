/*
 * Decides from two environment variables whether to draw natively on Wayland, and whether the
 * compositor then offers the session lock, by opening a throwaway connection.
 */
#include "platform/wayland/DesktopLock.h"

#include "platform/wayland/Connection.h"
#include "platform/wayland/SessionLock.h"

#include <cstdlib>
#include <string_view>

namespace mironea::wayland {

bool NativeWaylandChosen()
{
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* forced = std::getenv("MIRONEA_DISPLAY");
    // For example, WAYLAND_DISPLAY "wayland-0" with MIRONEA_DISPLAY unset gives true. Setting
    // MIRONEA_DISPLAY to "x11", or leaving WAYLAND_DISPLAY unset or empty, gives false.
    return display != nullptr && display[0] != '\0' && (forced == nullptr || std::string_view(forced) != "x11");
}

bool DesktopCanBeLocked()
{
    if (!NativeWaylandChosen())
        return false;
    std::string error;
    // This connection serves only as a probe and closes when it leaves scope. The reason for a
    // failure is dropped.
    auto connection = Connection::Open(&error);
    return connection && SessionLock::Offered(*connection);
}

} // namespace mironea::wayland
