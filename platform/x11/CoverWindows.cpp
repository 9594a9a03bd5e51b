// Black windows over the monitors that do not show the scene; they report the pointer's moves.
#include "platform/x11/CoverWindows.h"

#include "platform/x11/BlankCursor.h"

namespace mironea::x11 {

CoverWindows::CoverWindows(Connection connection)
    : connection_(std::move(connection))
{
}

std::unique_ptr<CoverWindows> CoverWindows::Create(const std::vector<SDL_Rect>& rects)
{
    // A connection of its own, so NextPointerMove sees only the covers' events.
    Connection connection = OpenConnection();
    if (!connection)
        return nullptr;
    std::unique_ptr<CoverWindows> covers(new CoverWindows(std::move(connection)));
    ::Display* display = covers->connection_.get();
    const Window root = DefaultRootWindow(display);
    // The blank cursor hides the pointer while it is over a cover.
    covers->blankCursor_ = CreateBlankCursor(display, root);

    // Not managed: a window manager would frame and place them; the X server paints them black.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    attributes.cursor = covers->blankCursor_;
    // Only pointer motion is selected; NextPointerMove drops any other event it meets.
    attributes.event_mask = PointerMotionMask;
    for (const SDL_Rect& rect : rects) {
        const Window window = XCreateWindow(display, root, rect.x, rect.y, static_cast<unsigned>(rect.w),
            static_cast<unsigned>(rect.h), 0, CopyFromParent, InputOutput, CopyFromParent,
            CWOverrideRedirect | CWBackPixel | CWCursor | CWEventMask, &attributes);
        // Each cover is raised over the windows already mapped on the root.
        XMapRaised(display, window);
        covers->windows_.push_back(window);
    }
    XFlush(display);
    return covers;
}

CoverWindows::~CoverWindows()
{
    ::Display* display = connection_.get();
    for (Window window : windows_)
        XDestroyWindow(display, window);
    if (blankCursor_ != None)
        XFreeCursor(display, blankCursor_);
    XFlush(display);
}

bool CoverWindows::NextPointerMove(SDL_Point* root)
{
    ::Display* display = connection_.get();
    // Never blocks: it stops at the first queued motion and returns that one, so a caller after
    // the latest position calls it until it returns false.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MotionNotify) {
            *root = SDL_Point{event.xmotion.x_root, event.xmotion.y_root};
            return true;
        }
    }
    return false;
}

} // namespace mironea::x11
