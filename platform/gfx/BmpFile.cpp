// Reads BMP pictures of 8 to 32 bits per pixel into ARGB.
#include "platform/gfx/BmpFile.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <SDL2/SDL.h>

#include "platform/text/FileBytes.h"

namespace mironea::gfx {

namespace {

// Filled by PeekHeader from the file's first bytes, before SDL decodes anything.
struct BmpHeader {
    int BitsPerPixel = 0;
    bool HasAlphaMask = false;
    // long, so the absolute value of a signed 32-bit size fits.
    long Width = 0;
    long Height = 0;
};

std::uint32_t ReadLe(const std::array<unsigned char, 70>& b, int at, int bytes)
{
    std::uint32_t value = 0;
    // Little-endian: bytes are taken from the highest down, e.g. 0x20 0x03 gives 0x0320 = 800.
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | b[at + i];
    return value;
}

// What SDL's reader does not tell before it decodes: the size, the bit depth and whether a real
// alpha mask is declared. The file is read from its start again afterwards.
std::optional<BmpHeader> PeekHeader(std::FILE* file)
{
    std::array<unsigned char, 70> b{};
    // 70 bytes reach the alpha mask at offset 66 to 69; a shorter file still gives a header,
    // without the mask.
    const std::size_t got = std::fread(b.data(), 1, b.size(), file);
    // Rewound so SDL later reads the whole file from its first byte.
    std::rewind(file);
    // 26 bytes are the file header plus the smallest (12-byte) info header.
    if (got < 26 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t infoSize = ReadLe(b, 14, 4);
    BmpHeader header;
    // A 12-byte info header has 16-bit unsigned sizes and no compression field, so no alpha mask.
    if (infoSize == 12) {
        header.Width = ReadLe(b, 18, 2);
        header.Height = ReadLe(b, 20, 2);
        header.BitsPerPixel = static_cast<int>(ReadLe(b, 24, 2));
        return header;
    }
    // Signed: a negative height is a picture stored top row first.
    header.Width = std::labs(static_cast<std::int32_t>(ReadLe(b, 18, 4)));
    header.Height = std::labs(static_cast<std::int32_t>(ReadLe(b, 22, 4)));
    header.BitsPerPixel = static_cast<int>(ReadLe(b, 28, 2));
    const std::uint32_t compression = ReadLe(b, 30, 4);
    const bool bitfields = compression == 3 || compression == 6;
    const bool alphaMaskPresent = (infoSize >= 56 && bitfields) || (infoSize == 40 && compression == 6);
    // A mask of 0 is treated as no alpha, and the picture comes out opaque.
    header.HasAlphaMask = alphaMaskPresent && got >= 70 && ReadLe(b, 66, 4) != 0;
    return header;
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

// Closes the stream on every way out.
struct StreamClose {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamClose>;

Stream OpenStream(const std::string& path, std::string* refusal)
{
    // OpenRegularFile leaves refusal empty or fills it; ReadBmp reports empty as missing or
    // unreadable and any text as not a regular file.
    text::FileDescriptor opened = text::OpenRegularFile(path, refusal);
    Stream stream(opened.IsOpen() ? ::fdopen(opened.Get(), "rb") : nullptr);
    if (stream)
        opened.Release(); // the stream owns it now
    return stream;
}

} // namespace

std::optional<ArgbImage> ReadBmp(const std::string& path, std::string* error)
{
    std::string refusal;
    Stream file = OpenStream(path, &refusal);
    if (!file) {
        *error = "Cannot read the picture " + Quoted(path) + ": "
            + (refusal.empty() ? "missing or unreadable" : "not a regular file");
        return std::nullopt;
    }
    const std::optional<BmpHeader> header = PeekHeader(file.get());
    if (!header) {
        *error = "Cannot read the picture " + Quoted(path) + ": not a BMP file";
        return std::nullopt;
    }
    // The limit is checked on the header alone, before any pixel is decoded.
    if (!WithinPictureLimit(header->Width, header->Height)) {
        *error = "Cannot read the picture " + Quoted(path) + ": " + PictureLimitRefusal(header->Width, header->Height);
        return std::nullopt;
    }
    if (header->BitsPerPixel < 8 || header->BitsPerPixel > 32) {
        *error = "Cannot read the picture " + Quoted(path) + ": " + std::to_string(header->BitsPerPixel)
            + " bits per pixel (8 to 32 are supported)";
        return std::nullopt;
    }
    // SDL takes the FILE, closing it with the RWops, which is freed after loading; file no longer
    // owns it.
    SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromFP(file.release(), SDL_TRUE), 1);
    // Converting fixes one layout for the copy below, whatever the bit depth.
    SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!argb) {
        *error = "Cannot read the picture " + Quoted(path) + ": " + SDL_GetError();
        return std::nullopt;
    }
    ArgbImage image;
    image.Width = argb->w;
    image.Height = argb->h;
    image.Pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
    // Without an alpha mask every pixel's top byte is forced to 0xFF: 0x00123456 becomes
    // 0xFF123456; with a mask, pixels keep their alpha.
    const std::uint32_t opaque = header->HasAlphaMask ? 0 : 0xFF000000;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, not width × 4, since a surface row may be longer than its
        // pixels.
        const auto* row
            = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            image.Pixels[static_cast<std::size_t>(y) * argb->w + x] = row[x] | opaque;
    }
    SDL_FreeSurface(argb);
    return image;
}

} // namespace mironea::gfx
