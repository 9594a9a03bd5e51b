// One wl_output: where it sits in the desktop, its mode and its scale. Its place and logical size
// come from xdg-output where the compositor offers it (wlroots leaves wl_output's position at 0,0,
// and a fractional scale makes the mode over the integer scale wrong).
#pragma once

#include <cstdint>
#include <functional>

struct wl_output;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace mironea::wayland {

class Output {
public:
    // Ready is called after each complete description (the first, and after every change).
    Output(wl_output* output, std::uint32_t globalName, std::function<void(Output&)> ready);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Reads the place and logical size from xdg-output from now on.
    void FollowXdgOutput(zxdg_output_manager_v1* manager);

    wl_output* Handle() { return output_; }
    std::uint32_t GlobalName() const { return globalName_; }
    bool Described() const { return described_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Scale() const { return scale_; }
    // The output's size in logical pixels, for a role whose configure leaves the size to us.
    int LogicalWidth() const { return logicalWidth_ > 0 ? logicalWidth_ : modeWidth_ / scale_; }
    int LogicalHeight() const { return logicalHeight_ > 0 ? logicalHeight_ : modeHeight_ / scale_; }

private:
    wl_output* output_;
    std::uint32_t globalName_;
    std::function<void(Output&)> ready_;
    bool described_ = false;
    int x_ = 0;
    int y_ = 0;
    int modeWidth_ = 0;
    int modeHeight_ = 0;
    int scale_ = 1;
    zxdg_output_v1* xdgOutput_ = nullptr;
    int logicalWidth_ = 0; // from xdg-output; 0 until known
    int logicalHeight_ = 0;
};

} // namespace mironea::wayland
