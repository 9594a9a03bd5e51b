#include "platform/gfx/DisplayServer.h"

#include <cstdlib>
#include <cstring>

#include "platform/wayland/DesktopLock.h"

namespace mironea::gfx {

namespace {

bool Equals(const char* name, const char* wanted)
{
    const char* value = std::getenv(name);
    return value && std::strcmp(value, wanted) == 0;
}

} // namespace

// The environment's part is the one the settings dialog asks too when it tells whether the
// desktop can be locked.
DisplayServer ChooseDisplayServer(const DisplayOptions& options)
{
    if (options.HostWindow || options.Monitors || Equals("MIRONEA_WINDOW", "1"))
        return DisplayServer::X11;
    return wayland::NativeWaylandChosen() ? DisplayServer::Wayland : DisplayServer::X11;
}

} // namespace mironea::gfx
