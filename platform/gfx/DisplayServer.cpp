#include "platform/gfx/DisplayServer.h"

#include <cstdlib>
#include <cstring>

namespace mironea::gfx {

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

bool Equals(const char* name, const char* wanted)
{
    const char* value = std::getenv(name);
    return value && std::strcmp(value, wanted) == 0;
}

} // namespace

DisplayServer ChooseDisplayServer(const DisplayOptions& options)
{
    if (options.HostWindow || options.Monitors)
        return DisplayServer::X11;
    if (Equals("MIRONEA_DISPLAY", "x11") || Equals("MIRONEA_WINDOW", "1"))
        return DisplayServer::X11;
    return Set("WAYLAND_DISPLAY") ? DisplayServer::Wayland : DisplayServer::X11;
}

} // namespace mironea::gfx
