// A picture or text image with a CPU copy of every ARGB pixel; the GPU copy is made on demand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace mironea::gfx {

class Texture {
public:
    Texture();
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Written into every pixel whenever the texture is (re)sized.
    void SetFillColour(std::uint32_t argb) { fillColour_ = argb; }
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

    // Changes whenever the pixels change, so that a frame can tell an unchanged picture from a new one.
    std::uint64_t Version() const { return version_; }

    std::uint32_t Pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::uint32_t* Pixels() const { return pixels_.data(); }

    // The GPU copy, uploaded when the pixels changed; null while the texture has no size.
    SDL_Texture* Gpu(SDL_Renderer* renderer);

    // Every texture uploads again on its next Gpu() call (after a renderer reset).
    static void ReleaseAllGpu();

private:
    void Adopt(int w, int h, std::vector<std::uint32_t> pixels);
    void ReleaseGpu();
    void Changed();

    int width_ = 0;
    int height_ = 0;
    std::uint32_t fillColour_ = 0;
    std::vector<std::uint32_t> pixels_;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* gpuRenderer_ = nullptr;
    bool gpuStale_ = true;
    std::uint64_t version_ = 0;
};

} // namespace mironea::gfx
