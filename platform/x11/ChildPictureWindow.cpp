// A borderless child window that fills its parent, follows the parent's size and shows one picture.
#include "platform/x11/ChildPictureWindow.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <poll.h>

#include <X11/Xutil.h>

#include "platform/x11/ErrorTrap.h"

namespace mironea::x11 {

ChildPictureWindow::ChildPictureWindow(Connection connection, Window parent)
    : connection_(std::move(connection))
    , parent_(parent)
{
}

std::unique_ptr<ChildPictureWindow> ChildPictureWindow::Create(unsigned long parent, std::string* error)
{
    // A Display of its own, so the events read here are only those of this window and its parent.
    Connection connection = OpenConnection();
    if (!connection) {
        *error = "Cannot open the display.";
        return nullptr;
    }
    ::Display* display = connection.get();
    std::unique_ptr<ChildPictureWindow> picture(new ChildPictureWindow(std::move(connection), parent));

    // Watch the parent before reading its size, so that no change is missed in between.
    XWindowAttributes attributes{};
    {
        ErrorTrap trap(display);
        XSelectInput(display, parent, StructureNotifyMask);
        // Failed() syncs, so a BadWindow from either the XSelectInput or the attribute read is
        // caught here, with the trap's handler still in place.
        if (parent == None || !XGetWindowAttributes(display, parent, &attributes) || trap.Failed()) {
            *error = "The window id " + std::to_string(parent) + " names no window.";
            return nullptr;
        }
    }
    // An input-only window cannot hold the input-output child made below.
    if (attributes.c_class == InputOnly) {
        *error = "The window id " + std::to_string(parent) + " names an input-only window, which cannot show the picture.";
        return nullptr;
    }
    picture->visual_ = attributes.visual;
    picture->depth_ = attributes.depth;
    picture->width_ = attributes.width;
    picture->height_ = attributes.height;
    // The screen's size caps Width() and Height().
    picture->screenWidth_ = WidthOfScreen(attributes.screen);
    picture->screenHeight_ = HeightOfScreen(attributes.screen);

    // No background: the picture is painted over whatever the box showed, without a blank flash.
    XSetWindowAttributes ours{};
    ours.background_pixmap = None;
    ours.event_mask = ExposureMask | StructureNotifyMask;
    // The child takes the parent's depth and visual, the same ones PixelValue and the XImage in
    // Show use, so the server draws the pixels without conversion.
    picture->window_ = XCreateWindow(display, parent, 0, 0, static_cast<unsigned>(attributes.width),
        static_cast<unsigned>(attributes.height), 0, attributes.depth, InputOutput, attributes.visual,
        CWBackPixmap | CWEventMask, &ours);
    XMapWindow(display, picture->window_);
    XMapWindow(display, parent);
    XFlush(display);
    return picture;
}

ChildPictureWindow::~ChildPictureWindow()
{
    if (image_)
        XDestroyImage(image_);
}

int ChildPictureWindow::Width() const
{
    // A 32000-wide parent on a 1920-wide screen gives 1920.
    return std::min(width_, screenWidth_);
}

int ChildPictureWindow::Height() const
{
    return std::min(height_, screenHeight_);
}

std::uint32_t ChildPictureWindow::PixelValue(std::uint32_t argb) const
{
    // Each channel's 8 bits placed under the visual's mask for it.
    auto place = [](std::uint32_t channel, unsigned long mask) -> std::uint32_t {
        // A visual with no bits for a channel gets 0 for it.
        if (mask == 0)
            return 0;
        const int shift = std::countr_zero(mask);
        const int bits = std::popcount(mask);
        // For a 16-bit mask 0xF800 (5 bits, shift 11) a channel of 0xFF becomes 0xFF >> 3 = 0x1F,
        // then 0xF800; a 10-bit mask widens it to 0xFF << 2 = 0x3FC instead.
        const std::uint32_t value = bits >= 8 ? channel << (bits - 8) : channel >> (8 - bits);
        return static_cast<std::uint32_t>((static_cast<unsigned long>(value) << shift) & mask);
    };
    // Alpha, the top byte, is dropped.
    return place((argb >> 16) & 0xFF, visual_->red_mask) | place((argb >> 8) & 0xFF, visual_->green_mask)
        | place(argb & 0xFF, visual_->blue_mask);
}

void ChildPictureWindow::Show(const std::vector<std::uint32_t>& argb)
{
    // The old image goes first, so after any early return below Paint has nothing to draw until
    // the next successful Show.
    if (image_)
        XDestroyImage(image_); // frees its pixels too
    image_ = nullptr;
    const int width = Width();
    const int height = Height();
    // The size must match the capped window size exactly; a picture made for a size before a
    // resize is rejected, as is a zero-sized window.
    if (argb.size() != static_cast<std::size_t>(width) * height || argb.empty())
        return;
    ::Display* display = connection_.get();
    // A bitmap pad of 32 and bytes_per_line 0 let Xlib work out the row length.
    image_ = XCreateImage(display, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, nullptr,
        static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!image_)
        return;
    // The image's own buffer, filled in the server's pixel layout; XDestroyImage frees it.
    image_->data = static_cast<char*>(std::calloc(static_cast<std::size_t>(image_->bytes_per_line), height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            XPutPixel(image_, x, y, PixelValue(argb[static_cast<std::size_t>(y) * width + x]));
    }
    Paint();
}

void ChildPictureWindow::Paint()
{
    if (!image_)
        return;
    ::Display* display = connection_.get();
    GC gc = XCreateGC(display, window_, 0, nullptr);
    // Only the image's size is drawn; the rest of a window larger than the screen keeps whatever
    // showed there, having no background.
    XPutImage(display, window_, gc, image_, 0, 0, 0, 0, static_cast<unsigned>(image_->width),
        static_cast<unsigned>(image_->height));
    XFreeGC(display, gc);
    XFlush(display);
}

ChildPictureWindow::Happening ChildPictureWindow::Wait(int timeoutMs)
{
    ::Display* display = connection_.get();
    // poll only when nothing is queued: events already read into Xlib's queue would not wake poll.
    if (XPending(display) == 0) {
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        // poll's result is not needed: the loop below handles whatever arrived, or nothing after a
        // timeout.
        poll(&readable, 1, timeoutMs);
    }
    Happening happening = Happening::Nothing;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        // The window itself and its parent are both selected for structure events, and destroying
        // the parent destroys the child, so the parent's loss arrives here; events still queued
        // are left for a later call.
        if (event.type == DestroyNotify)
            return Happening::Gone;
        // Moves of the parent and events about other windows change nothing.
        if (event.type == ConfigureNotify && event.xconfigure.window == parent_
            && (event.xconfigure.width != width_ || event.xconfigure.height != height_)) {
            XResizeWindow(display, window_, static_cast<unsigned>(event.xconfigure.width),
                static_cast<unsigned>(event.xconfigure.height));
            width_ = event.xconfigure.width;
            height_ = event.xconfigure.height;
            happening = Happening::Resized;
        } else if (event.type == Expose && event.xexpose.count == 0 && happening != Happening::Resized) {
            Paint();
        }
    }
    return happening;
}

} // namespace mironea::x11
