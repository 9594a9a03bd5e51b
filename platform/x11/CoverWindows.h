// Black windows over the monitors that do not show the scene; they report the pointer's moves.
#pragma once

#include <memory>
#include <vector>

#include <SDL2/SDL_rect.h>
#include <X11/Xlib.h>

#include "platform/x11/Connection.h"

namespace mironea::x11 {

class CoverWindows {
public:
    // Null when the X server cannot be reached; no rectangles make no windows.
    static std::unique_ptr<CoverWindows> Create(const std::vector<SDL_Rect>& rects);
    ~CoverWindows();
    CoverWindows(const CoverWindows&) = delete;
    CoverWindows& operator=(const CoverWindows&) = delete;

    // The next pointer position seen over a cover, in root coordinates; false when none is waiting.
    bool NextPointerMove(SDL_Point* root);
    const std::vector<Window>& Windows() const { return windows_; }

private:
    explicit CoverWindows(Connection connection);

    Connection connection_;
    Cursor blankCursor_ = None;
    std::vector<Window> windows_;
};

} // namespace mironea::x11
