// Screensaver mode from start to end: the main window, its event loop, and start-up errors.
#pragma once

namespace mironea::host {

// The process's exit status.
int RunScreensaver();

} // namespace mironea::host
