// BMP and JPEG output of the picture generators.
#include "assets/tools/ImageFiles.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <stdexcept>

namespace mironea::assets {

// Clamps to [0, 1] before scaling, so out-of-range channels saturate at 0 or 255; lround rounds
// halves away from zero, so 0.5 gives 127.5 and becomes 128.
std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// The result has the canvas's size and takes only R, G and B, each passed through ToByte.
Pixels Quantised(const Canvas& canvas)
{
    Pixels out(canvas.Width(), canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const Colour& c = canvas.At(x, y);
            std::uint8_t* p = out.At(x, y);
            p[0] = ToByte(c.R);
            p[1] = ToByte(c.G);
            p[2] = ToByte(c.B);
        }
    return out;
}

void WriteBmp24(const Pixels& pixels, const std::string& path)
{
    // The surface matches the pixels' size and byte order, and the unique_ptr frees it on every
    // exit, including the throws below.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, pixels.Width, pixels.Height, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(path + ": " + SDL_GetError());
    // Rows are copied one at a time because the surface's pitch may be wider than Width × 3 bytes,
    // while RgbBytes is packed with no padding between rows.
    for (int y = 0; y < pixels.Height; ++y)
        SDL_memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
            &pixels.RgbBytes[static_cast<std::size_t>(y) * pixels.Width * 3], pixels.Width * 3);
    if (SDL_SaveBMP(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(path + ": " + SDL_GetError());
}

void WriteBaselineJpeg(const Pixels& pixels, const std::string& path, int quality)
{
    // The unique_ptr closes the file on every exit, and only after jpeg_finish_compress has
    // flushed its last bytes into it.
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        throw std::runtime_error(path + ": cannot be written");
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    // Width, height, components and colour space must be set before jpeg_set_defaults, which
    // chooses its defaults from in_color_space.
    info.image_width = pixels.Width;
    info.image_height = pixels.Height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Passing TRUE keeps the quantisation tables within baseline limits, whatever quality is
    // given.
    jpeg_set_quality(&info, quality, TRUE);
    // Set after jpeg_set_defaults, which would otherwise reset it; the Huffman tables are then
    // built from this image.
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    // Each call writes one row, and libjpeg advances next_scanline by the rows it accepted.
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is a non-const pointer, hence the cast on the const pixels.
        JSAMPROW row
            = const_cast<JSAMPROW>(&pixels.RgbBytes[static_cast<std::size_t>(info.next_scanline) * pixels.Width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

} // namespace mironea::assets
