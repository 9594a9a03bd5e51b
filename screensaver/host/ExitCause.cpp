// Names the event that ended the screensaver, for MIRONEA_LOG_EXIT=1 (one line on stderr at exit).
#include "screensaver/host/ExitCause.h"

#include <SDL2/SDL_keyboard.h>

#include <cstdlib>
#include <cstring>

namespace mironea::host {

namespace {

std::string Point(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

} // namespace

// Each event type gets one phrase. A key event shows its key name, its scancode and whether it is
// a repeat. Mouse motion shows both the position and the relative move. Any other type is shown
// only by its number.
std::string DescribeEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        // SDL_GetKeyName gives the name of the key code, not of the scancode, so both are shown.
        return std::string("key ") + SDL_GetKeyName(event.key.keysym.sym) + " down (scancode "
            + std::to_string(event.key.keysym.scancode) + (event.key.repeat ? ", repeated)" : ")");
    case SDL_TEXTINPUT:
        return std::string("text input \"") + event.text.text + "\"";
    case SDL_MOUSEMOTION:
        return "mouse motion to " + Point(event.motion.x, event.motion.y) + " in the window (by "
            + Point(event.motion.xrel, event.motion.yrel) + ")";
    case SDL_WINDOWEVENT:
        return "window event " + std::to_string(event.window.event);
    case SDL_QUIT:
        return "a quit request";
    default:
        return "event " + std::to_string(event.type);
    }
}

bool ExitCauseWanted()
{
    // Only the exact value "1" turns the line on; values such as "true", "yes" or "01" do not.
    const char* value = std::getenv("MIRONEA_LOG_EXIT");
    return value && std::strcmp(value, "1") == 0;
}

} // namespace mironea::host
