// A wl_shm buffer of XRGB pixels in shared memory, and whether the compositor still reads it.
#pragma once

#include <cstdint>
#include <memory>

struct wl_buffer;
struct wl_shm;

namespace mironea::wayland {

class ShmBuffer {
public:
    static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, int width, int height);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* Buffer() { return buffer_; }
    std::uint8_t* Pixels() { return static_cast<std::uint8_t*>(pixels_); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return width_ * 4; }
    // Attached and not yet released: its pixels must not change.
    bool Busy() const { return busy_; }
    void MarkBusy() { busy_ = true; }

private:
    ShmBuffer() = default;

    wl_buffer* buffer_ = nullptr;
    void* pixels_ = nullptr;
    std::size_t bytes_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool busy_ = false;
};

} // namespace mironea::wayland
