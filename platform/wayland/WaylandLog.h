// Lines about the Wayland surfaces and seat on stderr, when MIRONEA_LOG_WAYLAND=1 asks for them.
#pragma once

#include <string>

namespace mironea::wayland {

void LogWayland(const std::string& line);

} // namespace mironea::wayland
