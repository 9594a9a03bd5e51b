// A picture or text image with every ARGB pixel in memory, and the same image at the screen's scale.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gfx/ArgbImage.h"

struct SDL_Surface;

namespace mironea::gfx {

class Texture {
public:
    // The image at an output scale, drawn again from its source (a text at the scaled font size).
    using DetailSource = std::function<ArgbImage(float scale)>;

    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The size in scene pixels.
    int Width() const { return image_.Width; }
    int Height() const { return image_.Height; }

    // Written into every pixel whenever the texture is (re)sized.
    void SetFillColour(std::uint32_t argb) { fillColour_ = argb; }
    // Also ends any detail source: a new size starts a new image.
    void SetSize(int w, int h);
    // Exact colour, alpha included, clipped to the logical area.
    void FillRect(int x, int y, int w, int h, std::uint32_t argb);
    // Pixels whose RGB equals the key's get alpha 0 (RGB kept); every other pixel alpha 255.
    void ColourKey(int x, int y, int w, int h, std::uint32_t argb);
    // Copies a block of ARGB pixels to (x, y), clipped to the logical area.
    void WritePixels(int x, int y, int w, int h, const std::uint32_t* source, int sourceStride);

    // On failure the texture is unchanged and *error names the file.
    bool LoadBmp(const std::string& path, std::string* error);
    bool LoadJpeg(const std::string& path, std::string* error);

    // Without a source the image is stretched to the scale; set it after the pixels are written.
    void SetDetailSource(DetailSource source) { detailSource_ = std::move(source); }

    // Changes whenever the pixels change, so that a frame can tell an unchanged picture from a new one.
    std::uint64_t Version() const { return version_; }

    std::uint32_t Pixel(int x, int y) const { return image_.Pixels[static_cast<std::size_t>(y) * image_.Width + x]; }
    const std::uint32_t* Pixels() const { return image_.Pixels.data(); }
    // Leaves the texture without pixels.
    ArgbImage TakeImage();

    // The image as drawn at this output scale (the texture itself at 1), made again only when the
    // pixels or the scale changed; null while the texture has no size. Owned by the texture.
    SDL_Surface* Surface(float scale);
    // Whether every pixel is opaque, so that drawing may simply copy.
    bool Opaque() const { return opaque_; }

private:
    void Adopt(ArgbImage image);
    void Changed();
    void ReleaseSurface();

    ArgbImage image_;
    std::uint32_t fillColour_ = 0;
    std::uint64_t version_ = 0;
    DetailSource detailSource_;
    ArgbImage detail_;
    SDL_Surface* surface_ = nullptr;
    float surfaceScale_ = 0;
    std::uint64_t surfaceVersion_ = 0;
    bool opaque_ = false;
};

} // namespace mironea::gfx
