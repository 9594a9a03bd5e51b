/*
 * Writes prefixed lines to stderr only when MIRONEA_LOG_WAYLAND begins with '1'; the variable is
 * read once, on the first call.
 */
#include "platform/wayland/WaylandLog.h"

#include <cstdlib>
#include <iostream>

namespace mironea::wayland {

void LogWayland(const std::string& line)
{
    static const bool wanted = [] {
        const char* value = std::getenv("MIRONEA_LOG_WAYLAND");
        return value && value[0] == '1';
    }();
    if (wanted)
        std::cerr << "Mironea: " << line << '\n';
}

} // namespace mironea::wayland
