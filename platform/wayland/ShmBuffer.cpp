/*
 * Allocates one XRGB8888 buffer in an anonymous memfd, maps it for the caller to draw in and
 * shares it with the compositor through a one-use wl_shm pool. The caller sets the busy flag with
 * MarkBusy when it attaches the buffer, and the compositor's release event clears it.
 */
#include "platform/wayland/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace mironea::wayland {

std::unique_ptr<ShmBuffer> ShmBuffer::Create(wl_shm* shm, int width, int height)
{
    std::unique_ptr<ShmBuffer> shmBuffer(new ShmBuffer());
    shmBuffer->width_ = width;
    shmBuffer->height_ = height;
    // Four bytes a pixel with no row padding: 1920 × 1080 takes 8,294,400 bytes.
    shmBuffer->bytes_ = static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height);
    int fd = memfd_create("mironea-frame", MFD_CLOEXEC);
    // On every failure the unique_ptr deletes the half-made object; its destructor skips the
    // members still unset.
    if (fd < 0)
        return nullptr;
    if (ftruncate(fd, static_cast<off_t>(shmBuffer->bytes_)) != 0) {
        close(fd);
        return nullptr;
    }
    void* pixels = mmap(nullptr, shmBuffer->bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    shmBuffer->pixels_ = pixels;
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(shmBuffer->bytes_));
    shmBuffer->buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
    // Neither the pool nor the fd is needed once the buffer exists: the buffer keeps the
    // compositor's side of the memory, and the mapping keeps ours.
    wl_shm_pool_destroy(pool);
    close(fd);
    static const wl_buffer_listener listener = {
        .release = [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; },
    };
    // The release callback writes into this object, which stays at one heap address behind the
    // unique_ptr.
    wl_buffer_add_listener(shmBuffer->buffer_, &listener, shmBuffer.get());
    return shmBuffer;
}

ShmBuffer::~ShmBuffer()
{
    if (buffer_)
        wl_buffer_destroy(buffer_);
    if (pixels_)
        munmap(pixels_, bytes_);
}

} // namespace mironea::wayland
