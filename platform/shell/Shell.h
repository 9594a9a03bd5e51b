// Opens a file or folder with the program the desktop associates with it.
#pragma once

#include <string>

namespace mironea::shell {

// Runs "xdg-open path" (no shell: the path is one argument, whatever it holds) and waits for it:
// its exit status is the only word of whether the desktop could open the path. False, with a
// message in error, when xdg-open cannot be started or ends with a status other than 0. It blocks
// until xdg-open ends, so a window calls it off its own thread.
bool OpenWithDesktop(const std::string& path, std::string* error);

} // namespace mironea::shell
