// A borderless child window that fills its parent, follows the parent's size and shows one picture.
// It takes no input and never the focus; it is gone when its parent goes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <X11/Xlib.h>

#include "platform/x11/Connection.h"

namespace mironea::x11 {

class ChildPictureWindow {
public:
    enum class Happening { Nothing, Resized, Gone };

    // Shows the parent (a host may hand us its box before showing it). Null with *error set when
    // the X server cannot be reached or parent names no window.
    static std::unique_ptr<ChildPictureWindow> Create(unsigned long parent, std::string* error);
    ~ChildPictureWindow();
    ChildPictureWindow(const ChildPictureWindow&) = delete;
    ChildPictureWindow& operator=(const ChildPictureWindow&) = delete;

    // The size the picture is shown at: the window's, but at most the screen's. A parent far larger
    // than the screen (32000 × 32000) can never be seen whole, and a picture of its size would
    // take gigabytes and minutes to make.
    int Width() const;
    int Height() const;
    // argb holds Width() × Height() pixels, rows top to bottom; shown at the window's top left, now
    // and on every expose.
    void Show(const std::vector<std::uint32_t>& argb);
    // Handles what the server reports, waiting at most timeoutMs for something to happen.
    Happening Wait(int timeoutMs);

private:
    ChildPictureWindow(Connection connection, Window parent);
    void Paint();
    std::uint32_t PixelValue(std::uint32_t argb) const;

    Connection connection_;
    Window parent_;
    Window window_ = None;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    XImage* image_ = nullptr;
};

} // namespace mironea::x11
