/*
 * Keeps the last shared-memory buffer each output showed, as an XRGB picture under the output's
 * index, and writes one out as a binary PPM when the save command names that output. KeepPicture
 * copies the pixels, so a saved picture does not depend on the client's buffer.
 */
#include "Pictures.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include <wayland-server-protocol.h>

namespace {

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels; // XRGB, row after row
};

// One picture per output index; each KeepPicture overwrites that output's previous one.
std::map<int, Picture> pictures;

} // namespace

void KeepPicture(int outputIndex, wl_resource* buffer)
{
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    Picture& picture = pictures[outputIndex];
    picture.Width = wl_shm_buffer_get_width(shm);
    picture.Height = wl_shm_buffer_get_height(shm);
    // Rows are copied one at a time because the buffer's stride may exceed width × 4; the copy is
    // stored without gaps.
    picture.Pixels.resize(static_cast<size_t>(picture.Width) * picture.Height);
    wl_shm_buffer_begin_access(shm);
    const auto* row = static_cast<const uint8_t*>(wl_shm_buffer_get_data(shm));
    for (int y = 0; y < picture.Height; ++y, row += wl_shm_buffer_get_stride(shm))
        std::memcpy(&picture.Pixels[static_cast<size_t>(y) * picture.Width], row, picture.Width * sizeof(uint32_t));
    wl_shm_buffer_end_access(shm);
}

// The argument is "N PATH". It returns false when either field fails to parse or output N has
// shown no picture yet.
bool SavePicture(const std::string& outputAndPath)
{
    std::istringstream fields(outputAndPath);
    int outputIndex = -1;
    std::string path;
    if (!(fields >> outputIndex >> path) || !pictures.contains(outputIndex))
        return false;
    const Picture& picture = pictures[outputIndex];
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.Width << ' ' << picture.Height << "\n255\n";
    for (uint32_t pixel : picture.Pixels) {
        // P6 wants red, green and blue bytes; shifting by 16, 8 and 0 takes them from XRGB and
        // drops the X byte.
        const char rgb[3] = { static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel) };
        out.write(rgb, sizeof rgb);
    }
    // The result reports whether the writes and the flush succeeded.
    return static_cast<bool>(out.flush());
}
