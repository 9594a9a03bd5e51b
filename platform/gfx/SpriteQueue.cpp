// The frame's textured quads, queued in painter's order and drawn alpha-blended in one pass.
#include "platform/gfx/SpriteQueue.h"

#include <SDL2/SDL.h>

#include "platform/gfx/Texture.h"

namespace mironea::gfx {

namespace {

SDL_Vertex ToSdl(const SpriteQueue::Sprite& sprite, const SpriteQueue::Vertex& v)
{
    const auto channel = [&](int shift) { return static_cast<Uint8>(v.argb >> shift); };
    return SDL_Vertex{SDL_FPoint{sprite.x + v.dx, sprite.y + v.dy},
        SDL_Color{channel(16), channel(8), channel(0), channel(24)}, SDL_FPoint{v.u, v.v}};
}

// Two triangles of the strip top-left, top-right, bottom-left, bottom-right.
constexpr int StripIndices[6] = {0, 1, 2, 2, 1, 3};

} // namespace

void SpriteQueue::Queue(Texture& texture, float x, float y, const std::array<Vertex, 4>& vertices)
{
    sprites_.push_back(Sprite{&texture, x, y, vertices});
}

void SpriteQueue::DrawSprite(Texture& texture, int x, int y, std::uint32_t argb)
{
    const auto w = static_cast<float>(texture.Width());
    const auto h = static_cast<float>(texture.Height());
    const float u = texture.UExtent();
    const float v = texture.VExtent();
    Queue(texture, static_cast<float>(x), static_cast<float>(y),
        {Vertex{0, 0, argb, 0, 0}, Vertex{w, 0, argb, u, 0}, Vertex{0, h, argb, 0, v}, Vertex{w, h, argb, u, v}});
}

void SpriteQueue::Draw(SDL_Renderer* renderer)
{
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Consecutive sprites of one texture go to the GPU in one call; the order stays the queue's.
    for (std::size_t first = 0; first < sprites_.size();) {
        std::size_t end = first;
        while (end < sprites_.size() && sprites_[end].texture == sprites_[first].texture)
            ++end;
        SDL_Texture* gpu = sprites_[first].texture->Gpu(renderer);
        if (gpu) {
            vertices.clear();
            indices.clear();
            for (std::size_t s = first; s < end; ++s) {
                const int base = static_cast<int>(vertices.size());
                for (const Vertex& v : sprites_[s].vertices)
                    vertices.push_back(ToSdl(sprites_[s], v));
                for (int index : StripIndices)
                    indices.push_back(base + index);
            }
            SDL_RenderGeometry(renderer, gpu, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                static_cast<int>(indices.size()));
        }
        first = end;
    }
    sprites_.clear();
}

} // namespace mironea::gfx
