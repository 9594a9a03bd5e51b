// A picture or text image with a CPU copy of every ARGB pixel; the GPU copy is made on demand.
#include "platform/gfx/Texture.h"

#include <algorithm>
#include <unordered_set>

#include <SDL2/SDL.h>

#include "platform/gfx/BmpFile.h"
#include "platform/gfx/JpegFile.h"

namespace mironea::gfx {

namespace {

// Live textures, so that a renderer reset or teardown can drop every GPU copy it owns.
std::unordered_set<Texture*>& LiveTextures()
{
    static std::unordered_set<Texture*> live;
    return live;
}

struct Clipped {
    int X0, Y0, X1, Y1;
    bool Empty() const { return X0 >= X1 || Y0 >= Y1; }
};

Clipped Clip(int x, int y, int w, int h, int width, int height)
{
    return {std::max(x, 0), std::max(y, 0), std::min(x + std::max(w, 0), width), std::min(y + std::max(h, 0), height)};
}

} // namespace

Texture::Texture()
{
    LiveTextures().insert(this);
}

Texture::~Texture()
{
    ReleaseGpu();
    LiveTextures().erase(this);
}

void Texture::SetSize(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    Adopt(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, fillColour_));
}

void Texture::FillRect(int x, int y, int w, int h, std::uint32_t argb)
{
    const Clipped area = Clip(x, y, w, h, width_, height_);
    if (area.Empty())
        return;
    for (int row = area.Y0; row < area.Y1; ++row) {
        auto begin = pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_;
        std::fill(begin + area.X0, begin + area.X1, argb);
    }
    Changed();
}

void Texture::ColourKey(int x, int y, int w, int h, std::uint32_t argb)
{
    const Clipped area = Clip(x, y, w, h, width_, height_);
    if (area.Empty())
        return;
    const std::uint32_t keyRgb = argb & 0x00FFFFFF;
    for (int row = area.Y0; row < area.Y1; ++row) {
        for (int column = area.X0; column < area.X1; ++column) {
            std::uint32_t& pixel = pixels_[static_cast<std::size_t>(row) * width_ + column];
            const std::uint32_t rgb = pixel & 0x00FFFFFF;
            pixel = rgb == keyRgb ? rgb : (rgb | 0xFF000000);
        }
    }
    Changed();
}

void Texture::WritePixels(int x, int y, int w, int h, const std::uint32_t* source, int sourceStride)
{
    const Clipped area = Clip(x, y, w, h, width_, height_);
    if (area.Empty())
        return;
    for (int row = area.Y0; row < area.Y1; ++row) {
        const std::uint32_t* from = source + static_cast<std::ptrdiff_t>(row - y) * sourceStride + (area.X0 - x);
        std::copy(
            from, from + (area.X1 - area.X0), pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + area.X0);
    }
    Changed();
}

bool Texture::LoadBmp(const std::string& path, std::string* error)
{
    std::optional<ArgbImage> image = ReadBmp(path, error);
    if (!image)
        return false;
    Adopt(image->Width, image->Height, std::move(image->Pixels));
    return true;
}

bool Texture::LoadJpeg(const std::string& path, std::string* error)
{
    std::optional<ArgbImage> image = ReadJpeg(path, error);
    if (!image)
        return false;
    Adopt(image->Width, image->Height, std::move(image->Pixels));
    return true;
}

SDL_Texture* Texture::Gpu(SDL_Renderer* renderer)
{
    if (width_ == 0 || height_ == 0)
        return nullptr;
    if (gpu_ && gpuRenderer_ != renderer)
        ReleaseGpu();
    if (!gpu_) {
        gpu_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!gpu_)
            return nullptr;
        gpuRenderer_ = renderer;
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeNearest);
        gpuStale_ = true;
    }
    if (gpuStale_) {
        SDL_UpdateTexture(gpu_, nullptr, pixels_.data(), width_ * 4);
        gpuStale_ = false;
    }
    return gpu_;
}

void Texture::ReleaseAllGpu()
{
    for (Texture* texture : LiveTextures())
        texture->ReleaseGpu();
}

void Texture::Adopt(int w, int h, std::vector<std::uint32_t> pixels)
{
    // A new size needs a new GPU texture; the same size only a new upload.
    if (w != width_ || h != height_)
        ReleaseGpu();
    width_ = w;
    height_ = h;
    pixels_ = std::move(pixels);
    Changed();
}

void Texture::Changed()
{
    gpuStale_ = true;
    ++version_;
}

void Texture::ReleaseGpu()
{
    if (gpu_)
        SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuRenderer_ = nullptr;
    gpuStale_ = true;
}

} // namespace mironea::gfx
