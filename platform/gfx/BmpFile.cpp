// Reads BMP pictures of 8 to 32 bits per pixel into ARGB.
#include "platform/gfx/BmpFile.h"

#include <array>
#include <cstring>
#include <fstream>

#include <SDL2/SDL.h>

namespace mironea::gfx {

namespace {

struct BmpHeader {
    int BitsPerPixel = 0;
    bool HasAlphaMask = false;
};

std::uint32_t ReadLe(const std::array<unsigned char, 70>& b, int at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | b[at + i];
    return value;
}

// Only what SDL's reader does not tell: the bit depth and whether a real alpha mask is declared.
std::optional<BmpHeader> PeekHeader(const std::string& path)
{
    std::array<unsigned char, 70> b{};
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(b.data()), b.size());
    if (file.gcount() < 26 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t infoSize = ReadLe(b, 14, 4);
    BmpHeader header;
    if (infoSize == 12) {
        header.BitsPerPixel = static_cast<int>(ReadLe(b, 24, 2));
        return header;
    }
    header.BitsPerPixel = static_cast<int>(ReadLe(b, 28, 2));
    const std::uint32_t compression = ReadLe(b, 30, 4);
    const bool bitfields = compression == 3 || compression == 6;
    const bool alphaMaskPresent = (infoSize >= 56 && bitfields) || (infoSize == 40 && compression == 6);
    header.HasAlphaMask = alphaMaskPresent && file.gcount() >= 70 && ReadLe(b, 66, 4) != 0;
    return header;
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

} // namespace

std::optional<ArgbImage> ReadBmp(const std::string& path, std::string* error)
{
    const std::optional<BmpHeader> header = PeekHeader(path);
    if (!header) {
        *error = "Cannot read the picture " + Quoted(path) + ": missing or not a BMP file";
        return std::nullopt;
    }
    if (header->BitsPerPixel < 8 || header->BitsPerPixel > 32) {
        *error = "Cannot read the picture " + Quoted(path) + ": " + std::to_string(header->BitsPerPixel)
            + " bits per pixel (8 to 32 are supported)";
        return std::nullopt;
    }
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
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
    const std::uint32_t opaque = header->HasAlphaMask ? 0 : 0xFF000000;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row
            = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            image.Pixels[static_cast<std::size_t>(y) * argb->w + x] = row[x] | opaque;
    }
    SDL_FreeSurface(argb);
    return image;
}

} // namespace mironea::gfx
