// Decodes JPEG pictures with libjpeg into opaque ARGB.
#include "platform/gfx/JpegFile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "platform/text/FileBytes.h"

namespace mironea::gfx {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the decoder.
struct ErrorManager {
    // Must stay the first member: OnFatalError casts the jpeg_error_mgr pointer libjpeg holds back
    // to the whole ErrorManager.
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    // Holds libjpeg's own text or the picture-size refusal; callers read it after Decode returns
    // false.
    char Message[JMSG_LENGTH_MAX];
};

// Formats the message before jumping, then returns to the setjmp in Decode, which destroys the
// decompressor and returns false.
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

// Where the compressed bytes come from, and the scale to decode them at (n/8).
struct Source {
    std::FILE* File = nullptr;
    const unsigned char* Data = nullptr;
    std::size_t Size = 0;
    bool Scaled = false; // full size unless set
    int MinWidth = 0;
    int MinHeight = 0;
};

// The smallest n of n/8 whose output is at least the wanted size; 8 (full size) when none up to 8 is.
unsigned ScaleEighths(const jpeg_decompress_struct& info, int minWidth, int minHeight)
{
    // Sizes are rounded up. Example: 1000 × 800 with at least 300 × 200 wanted: n=1 gives 125 ×
    // 100, n=2 gives 250 × 200 (too narrow), n=3 gives 375 × 300, so 3/8 is chosen.
    for (unsigned n = 1; n < 8; ++n) {
        const unsigned long width = (info.image_width * n + 7) / 8;
        const unsigned long height = (info.image_height * n + 7) / 8;
        if (width >= static_cast<unsigned long>(minWidth) && height >= static_cast<unsigned long>(minHeight))
            return n;
    }
    return 8;
}

bool Decode(const Source& source, Decoding& d)
{
    d.Info.err = jpeg_std_error(&d.Errors.Base);
    d.Errors.Base.error_exit = OnFatalError;
    // Nonzero only when reached again through OnFatalError's longjmp, from any libjpeg call below.
    if (setjmp(d.Errors.Jump)) {
        jpeg_destroy_decompress(&d.Info);
        return false;
    }
    jpeg_create_decompress(&d.Info);
    if (source.File)
        jpeg_stdio_src(&d.Info, source.File);
    else
        jpeg_mem_src(&d.Info, source.Data, static_cast<unsigned long>(source.Size));
    jpeg_read_header(&d.Info, TRUE);
    // Checked right after the header and before decompression starts, so a too large picture gets
    // no pixel buffer.
    if (!WithinPictureLimit(d.Info.image_width, d.Info.image_height)) {
        const std::string refusal = PictureLimitRefusal(d.Info.image_width, d.Info.image_height);
        // The refusal is cut to fit Message and always terminated.
        refusal.copy(d.Errors.Message, sizeof d.Errors.Message - 1);
        d.Errors.Message[std::min(refusal.size(), sizeof d.Errors.Message - 1)] = '\0';
        jpeg_destroy_decompress(&d.Info);
        return false;
    }
    // RGB output gives three bytes per pixel in Row; each pixel is packed as 0xFF alpha, then red,
    // green and blue.
    d.Info.out_color_space = JCS_RGB;
    d.Info.scale_num = source.Scaled ? ScaleEighths(d.Info, source.MinWidth, source.MinHeight) : 8;
    d.Info.scale_denom = 8;
    jpeg_start_decompress(&d.Info);
    // The output size already reflects the chosen scale, so the image may be smaller than the
    // picture.
    d.Image.Width = static_cast<int>(d.Info.output_width);
    d.Image.Height = static_cast<int>(d.Info.output_height);
    d.Image.Pixels.resize(static_cast<std::size_t>(d.Image.Width) * d.Image.Height);
    d.Row.resize(static_cast<std::size_t>(d.Image.Width) * 3);
    while (d.Info.output_scanline < d.Info.output_height) {
        // Taken before reading, since jpeg_read_scanlines advances output_scanline.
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
    std::string refusal;
    text::FileDescriptor opened = text::OpenRegularFile(path, &refusal);
    std::FILE* file = opened.IsOpen() ? ::fdopen(opened.Get(), "rb") : nullptr;
    if (!file) {
        *error = "Cannot read the picture \"" + path + "\": "
            + (refusal.empty() ? "missing or unreadable" : "not a regular file");
        return std::nullopt;
    }
    // Released so the descriptor is closed once, by fclose.
    opened.Release(); // the stream owns it now
    auto decoding = std::make_unique<Decoding>();
    decoding->Errors.Message[0] = '\0';
    Source source;
    source.File = file;
    const bool decoded = Decode(source, *decoding);
    // Closed on both outcomes; the error text stays in the heap-held Decoding.
    std::fclose(file);
    if (!decoded) {
        *error = "Cannot read the picture \"" + path + "\": " + decoding->Errors.Message;
        return std::nullopt;
    }
    return std::move(decoding->Image);
}

std::optional<ArgbImage> DecodeJpegAtLeast(
    const unsigned char* data, std::size_t size, int minWidth, int minHeight, std::string* error)
{
    auto decoding = std::make_unique<Decoding>();
    decoding->Errors.Message[0] = '\0';
    Source source;
    source.Data = data;
    source.Size = size;
    // Scaled makes Decode choose the n/8 scale from the minimum size; ReadJpeg leaves it unset for
    // full size.
    source.Scaled = true;
    source.MinWidth = minWidth;
    source.MinHeight = minHeight;
    if (!Decode(source, *decoding)) {
        *error = std::string("Cannot decode the picture: ") + decoding->Errors.Message;
        return std::nullopt;
    }
    return std::move(decoding->Image);
}

} // namespace mironea::gfx
