// A picture or text image with every ARGB pixel in memory, and the same image at the screen's scale.
#include "platform/gfx/Texture.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_surface.h>

#include "platform/gfx/BmpFile.h"
#include "platform/gfx/JpegFile.h"
#include "platform/gfx/StretchImage.h"

namespace mironea::gfx {

namespace {

// A half-open rectangle, columns X0 to X1 and rows Y0 to Y1, already limited to the image; Empty
// when either span is zero or negative.
struct Clipped {
    int X0, Y0, X1, Y1;
    bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
};

Clipped Clip(int x, int y, int w, int h, int width, int height)
{
    // The origin is raised to 0 and the far edge lowered to the image size, with a negative w or h
    // counted as 0. For example, x = -3, w = 10 on a width of 5 gives X0 = 0, X1 = 5.
    return {std::max(x, 0), std::max(y, 0), std::min(x + std::max(w, 0), width), std::min(y + std::max(h, 0), height)};
}

int Scaled(int size, float scale)
{
    // Rounds to the nearest pixel but never below 1. For example, 3 at scale 0.25 gives 0.75,
    // which rounds to 1, and 1 at scale 0.1 gives 0, which is raised to 1.
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

} // namespace

Texture::~Texture()
{
    ReleaseSurface();
}

void Texture::SetSize(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    // Through Adopt, so the version moves on and any detail source is dropped.
    Adopt(ArgbImage{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, fillColour_)});
}

void Texture::FillRect(int x, int y, int w, int h, std::uint32_t argb)
{
    const Clipped area = Clip(x, y, w, h, Width(), Height());
    if (area.Empty())
        return;
    for (int row = area.Y0; row < area.Y1; ++row) {
        // Rows lie Width() pixels apart in the one flat vector.
        auto begin = image_.Pixels.begin() + static_cast<std::ptrdiff_t>(row) * Width();
        std::fill(begin + area.X0, begin + area.X1, argb);
    }
    Changed();
}

void Texture::ColourKey(int x, int y, int w, int h, std::uint32_t argb)
{
    const Clipped area = Clip(x, y, w, h, Width(), Height());
    if (area.Empty())
        return;
    // Only RGB is compared, so the key's own alpha plays no part.
    const std::uint32_t keyRgb = argb & 0x00FFFFFF;
    for (int row = area.Y0; row < area.Y1; ++row) {
        for (int column = area.X0; column < area.X1; ++column) {
            std::uint32_t& pixel = image_.Pixels[static_cast<std::size_t>(row) * Width() + column];
            const std::uint32_t rgb = pixel & 0x00FFFFFF;
            // Both branches rewrite alpha: keyed pixels become fully transparent and all others in
            // the area fully opaque.
            pixel = rgb == keyRgb ? rgb : (rgb | 0xFF000000);
        }
    }
    Changed();
}

void Texture::WritePixels(int x, int y, int w, int h, const std::uint32_t* source, int sourceStride)
{
    const Clipped area = Clip(x, y, w, h, Width(), Height());
    if (area.Empty())
        return;
    for (int row = area.Y0; row < area.Y1; ++row) {
        // The source is indexed from the unclipped (x, y). A write at x = -2 skips the first two
        // source pixels of each row, so the source must span all h rows of sourceStride pixels.
        const std::uint32_t* from = source + static_cast<std::ptrdiff_t>(row - y) * sourceStride + (area.X0 - x);
        std::copy(from, from + (area.X1 - area.X0),
            image_.Pixels.begin() + static_cast<std::ptrdiff_t>(row) * Width() + area.X0);
    }
    Changed();
}

bool Texture::LoadBmp(const std::string& path, std::string* error)
{
    std::optional<ArgbImage> image = ReadBmp(path, error);
    if (!image)
        return false;
    // Reached only on success, so a failed read leaves the pixels and the version untouched.
    Adopt(std::move(*image));
    return true;
}

bool Texture::LoadJpeg(const std::string& path, std::string* error)
{
    std::optional<ArgbImage> image = ReadJpeg(path, error);
    if (!image)
        return false;
    Adopt(std::move(*image));
    return true;
}

ArgbImage Texture::TakeImage()
{
    ArgbImage taken = std::move(image_);
    // The moved-from image is replaced through Adopt, so the version changes and the next Surface
    // call returns null for a size of 0.
    Adopt(ArgbImage{});
    return taken;
}

SDL_Surface* Texture::Surface(float scale)
{
    if (Width() == 0 || Height() == 0)
        return nullptr;
    // The cache holds only while both the pixel version and the exact float scale match.
    if (surface_ && surfaceVersion_ == version_ && surfaceScale_ == scale)
        return surface_;
    // Freed before detail_ is reassigned, because a surface made with
    // SDL_CreateRGBSurfaceWithFormatFrom points into its pixel buffer rather than copying it.
    ReleaseSurface();
    if (scale == 1.0f)
        detail_ = ArgbImage{};
    else if (detailSource_)
        detail_ = detailSource_(scale);
    else
        detail_ = StretchImage(image_, Scaled(Width(), scale), Scaled(Height(), scale));
    ArgbImage& shown = scale == 1.0f ? image_ : detail_;
    // A detail source may return an empty image.
    if (shown.Width == 0 || shown.Height == 0)
        return nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(
        shown.Pixels.data(), shown.Width, shown.Height, 32, shown.Width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_)
        return nullptr;
    opaque_ = AllOpaque(shown);
    surfaceScale_ = scale;
    surfaceVersion_ = version_;
    return surface_;
}

void Texture::Adopt(ArgbImage image)
{
    image_ = std::move(image);
    detailSource_ = nullptr;
    Changed();
}

void Texture::Changed()
{
    // Any surface built at an older version is rebuilt on the next Surface call.
    ++version_;
}

void Texture::ReleaseSurface()
{
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

} // namespace mironea::gfx
