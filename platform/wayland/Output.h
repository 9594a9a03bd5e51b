// One wl_output: where it sits in the desktop, its mode and its scale.
#pragma once

#include <cstdint>
#include <functional>

struct wl_output;

namespace mironea::wayland {

class Output {
public:
    // Ready is called after each complete description (the first, and after every change).
    Output(wl_output* output, std::uint32_t globalName, std::function<void(Output&)> ready);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    wl_output* Handle() { return output_; }
    std::uint32_t GlobalName() const { return globalName_; }
    bool Described() const { return described_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Scale() const { return scale_; }
    // The output's size in logical pixels, for a role whose configure leaves the size to us.
    int LogicalWidth() const { return modeWidth_ / scale_; }
    int LogicalHeight() const { return modeHeight_ / scale_; }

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
};

} // namespace mironea::wayland
