// The start-up error box, shown by a child process that ends with us.
#pragma once

#include <string>

namespace mironea::host {

// Shows message in a plain box until it is closed. SDL draws the box in a process it forks, which
// would outlive us and would hold us deaf to SIGTERM while it waits: here the box runs in a
// process group of its own that is killed when we end, by SIGTERM as by any other way.
void ShowStartupErrorBox(const std::string& message);

} // namespace mironea::host
