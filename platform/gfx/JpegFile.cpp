// Decodes JPEG pictures with libjpeg into opaque ARGB.
#include "platform/gfx/JpegFile.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace mironea::gfx {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the decoder.
struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    manager->Base.format_message(info, manager->Message);
    std::longjmp(manager->Jump, 1);
}

// Everything the jump may cross lives here, outside the frame that calls setjmp.
struct Decoding {
    jpeg_decompress_struct Info;
    ErrorManager Errors;
    ArgbImage Image;
    std::vector<unsigned char> Row;
};

bool Decode(std::FILE* file, Decoding& d)
{
    d.Info.err = jpeg_std_error(&d.Errors.Base);
    d.Errors.Base.error_exit = OnFatalError;
    if (setjmp(d.Errors.Jump)) {
        jpeg_destroy_decompress(&d.Info);
        return false;
    }
    jpeg_create_decompress(&d.Info);
    jpeg_stdio_src(&d.Info, file);
    jpeg_read_header(&d.Info, TRUE);
    d.Info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.Info);
    d.Image.Width = static_cast<int>(d.Info.output_width);
    d.Image.Height = static_cast<int>(d.Info.output_height);
    d.Image.Pixels.resize(static_cast<std::size_t>(d.Image.Width) * d.Image.Height);
    d.Row.resize(static_cast<std::size_t>(d.Image.Width) * 3);
    while (d.Info.output_scanline < d.Info.output_height) {
        const std::size_t y = d.Info.output_scanline;
        JSAMPROW row = d.Row.data();
        jpeg_read_scanlines(&d.Info, &row, 1);
        for (int x = 0; x < d.Image.Width; ++x) {
            const unsigned char* rgb = &d.Row[static_cast<std::size_t>(x) * 3];
            d.Image.Pixels[y * d.Image.Width + x] = 0xFF000000u | (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
        }
    }
    jpeg_finish_decompress(&d.Info);
    jpeg_destroy_decompress(&d.Info);
    return true;
}

} // namespace

std::optional<ArgbImage> ReadJpeg(const std::string& path, std::string* error)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *error = "Cannot read the picture \"" + path + "\": missing or unreadable";
        return std::nullopt;
    }
    auto decoding = std::make_unique<Decoding>();
    decoding->Errors.Message[0] = '\0';
    const bool decoded = Decode(file, *decoding);
    std::fclose(file);
    if (!decoded) {
        *error = "Cannot read the picture \"" + path + "\": " + decoding->Errors.Message;
        return std::nullopt;
    }
    return std::move(decoding->Image);
}

} // namespace mironea::gfx
