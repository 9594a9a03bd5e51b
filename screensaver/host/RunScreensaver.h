// Screensaver mode from start to end: the main window, its event loop, and start-up errors.
#pragma once

#include <cstdint>
#include <optional>

namespace mironea::host {

// Full screen, or inside a screensaver host's window (hostWindow; RootWindow for the root window),
// where the host ends us: SIGTERM or the window's destruction end the process at once.
// Returns the process's exit status.
int RunScreensaver(std::optional<std::uint64_t> hostWindow = std::nullopt);

} // namespace mironea::host
