// Where the display shows the scene.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/x11/MonitorLayout.h"

namespace mironea::gfx {

struct DisplayOptions {
    // Inside this X window of a screensaver host (0: the root window); the host owns it and its input.
    std::optional<unsigned long> HostWindow;
    // Runs on a thread of its own when the host's window is destroyed.
    std::function<void()> HostGone;
    // The desktop's own blanking, power saving and lock go on while the scene runs (started by
    // mironea-idle, which counted on them).
    bool AllowDesktopBlanking = false;
    // Password mode: on Wayland the session is locked where the compositor allows it.
    bool LockSession = false;
    // In place of the monitors the X server reports (for tests).
    std::optional<std::vector<x11::Monitor>> Monitors;
};

} // namespace mironea::gfx
