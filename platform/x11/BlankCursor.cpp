// A cursor without a visible pixel.
#include "platform/x11/BlankCursor.h"

namespace mironea::x11 {

Cursor CreateBlankCursor(::Display* display, Window window)
{
    // A 1 × 1 bitmap whose only bit is 0 serves as both source and mask, so the cursor draws
    // nothing.
    const char noBits[1] = {0};
    Pixmap empty = XCreateBitmapFromData(display, window, noBits, 1, 1);
    XColor black{};
    Cursor cursor = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
    XFreePixmap(display, empty);
    return cursor;
}

} // namespace mironea::x11
