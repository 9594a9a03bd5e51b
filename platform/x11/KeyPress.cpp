// Reads a key press event of the X server as the keyboard made it.
#include "platform/x11/KeyPress.h"

#include <X11/Xutil.h>

namespace mironea::x11 {

std::optional<KeyboardKey> ReadKeyPress(XKeyEvent event)
{
    if (event.send_event)
        return std::nullopt;
    char typed[16] = {};
    KeySym symbol = NoSymbol;
    const int length = XLookupString(&event, typed, sizeof typed - 1, &symbol, nullptr);
    return DescribeKey(symbol, event.state, std::string(typed, static_cast<std::size_t>(length > 0 ? length : 0)));
}

} // namespace mironea::x11
