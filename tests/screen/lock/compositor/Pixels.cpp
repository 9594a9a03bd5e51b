/*
 * Tells whether a shm buffer shows anything: it walks the rows by stride and stops at the first
 * pixel whose low 24 bits are non-zero.
 */
#include "Pixels.h"

#include <algorithm>
#include <cstdint>

bool HasLight(wl_resource* buffer)
{
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    bool lit = false;
    wl_shm_buffer_begin_access(shm);
    const auto* row = static_cast<const uint8_t*>(wl_shm_buffer_get_data(shm));
    for (int y = 0; y < wl_shm_buffer_get_height(shm) && !lit; ++y, row += wl_shm_buffer_get_stride(shm)) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(row);
        // The top byte is masked off, so a pixel of 0xff000000 counts as dark.
        lit = std::any_of(pixels, pixels + wl_shm_buffer_get_width(shm), [](uint32_t p) { return (p & 0xffffff) != 0; });
    }
    wl_shm_buffer_end_access(shm);
    return lit;
}
