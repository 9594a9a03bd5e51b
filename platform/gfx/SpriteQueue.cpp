// The frame's textured rectangles, queued in painter's order and drawn alpha-blended in one pass;
// the last frame drawn is kept for comparison.
#include "platform/gfx/SpriteQueue.h"

#include <SDL2/SDL.h>

#include "platform/gfx/Texture.h"

namespace mironea::gfx {

namespace {

// Every sprite of the scene is an axis-aligned rectangle of one colour: SDL's rectangle copy draws
// it far faster than its triangle path, which matters most with the software renderer.
void CopyRectangle(SDL_Renderer* renderer, SDL_Texture* gpu, const Texture& texture, const SpriteQueue::Sprite& sprite)
{
    const SpriteQueue::Vertex& topLeft = sprite.vertices[0];
    const SpriteQueue::Vertex& bottomRight = sprite.vertices[3];
    // Texture coordinates are fractions of the picture.
    const auto w = static_cast<float>(texture.Width());
    const auto h = static_cast<float>(texture.Height());
    SDL_Rect source{static_cast<int>(topLeft.u * w + 0.5f), static_cast<int>(topLeft.v * h + 0.5f),
        static_cast<int>((bottomRight.u - topLeft.u) * w + 0.5f),
        static_cast<int>((bottomRight.v - topLeft.v) * h + 0.5f)};
    SDL_FRect target{
        sprite.x + topLeft.dx, sprite.y + topLeft.dy, bottomRight.dx - topLeft.dx, bottomRight.dy - topLeft.dy};
    const auto channel = [&](int shift) { return static_cast<Uint8>(topLeft.argb >> shift); };
    SDL_SetTextureColorMod(gpu, channel(16), channel(8), channel(0));
    SDL_SetTextureAlphaMod(gpu, channel(24));
    SDL_RenderCopyF(renderer, gpu, &source, &target);
}

} // namespace

void SpriteQueue::Queue(Texture& texture, float x, float y, const std::array<Vertex, 4>& vertices)
{
    sprites_.push_back(Sprite{&texture, texture.Version(), x, y, vertices});
}

void SpriteQueue::DrawSprite(Texture& texture, int x, int y, std::uint32_t argb)
{
    const auto w = static_cast<float>(texture.Width());
    const auto h = static_cast<float>(texture.Height());
    Queue(texture, static_cast<float>(x), static_cast<float>(y),
        {Vertex{0, 0, argb, 0, 0}, Vertex{w, 0, argb, 1, 0}, Vertex{0, h, argb, 0, 1}, Vertex{w, h, argb, 1, 1}});
}

void SpriteQueue::Draw(SDL_Renderer* renderer)
{
    for (const Sprite& sprite : sprites_) {
        if (SDL_Texture* gpu = sprite.texture->Gpu(renderer))
            CopyRectangle(renderer, gpu, *sprite.texture, sprite);
    }
    lastDrawn_.swap(sprites_);
    lastDrawnKnown_ = true;
    sprites_.clear();
}

bool SpriteQueue::Changed() const
{
    return !lastDrawnKnown_ || sprites_ != lastDrawn_;
}

void SpriteQueue::ForgetLastFrame()
{
    lastDrawn_.clear();
    lastDrawnKnown_ = false;
}

} // namespace mironea::gfx
