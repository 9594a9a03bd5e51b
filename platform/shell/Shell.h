// Opens a file or folder with the program the desktop associates with it.
#pragma once

#include <string>

namespace mironea::shell {

// Starts "xdg-open path" (no shell: the path is one argument, whatever it holds) and returns
// without waiting for it. False, with a message in error, when xdg-open cannot be started.
bool OpenWithDesktop(const std::string& path, std::string* error);

} // namespace mironea::shell
