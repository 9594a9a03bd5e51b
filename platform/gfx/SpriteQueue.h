// The frame's textured quads, queued in painter's order and drawn alpha-blended in one pass.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace mironea::gfx {

class Texture;

class SpriteQueue {
public:
    struct Vertex {
        float dx, dy;
        std::uint32_t argb;
        float u, v;
    };
    // Vertices in strip order: top-left, top-right, bottom-left, bottom-right, spanning an
    // axis-aligned rectangle of one colour (the colour of the first vertex is the sprite's).
    struct Sprite {
        Texture* texture;
        float x, y;
        std::array<Vertex, 4> vertices;
    };

    void Queue(Texture& texture, float x, float y, const std::array<Vertex, 4>& vertices);
    // The whole image at its pixel size with its top-left corner at (x, y).
    void DrawSprite(Texture& texture, int x, int y, std::uint32_t argb);
    // Draws every queued sprite in order (texture × vertex colour, alpha blended), then empties the queue.
    void Draw(SDL_Renderer* renderer);

    // Drops the queued sprites without drawing them.
    void Clear() { sprites_.clear(); }

    int Count() const { return static_cast<int>(sprites_.size()); }
    const std::vector<Sprite>& Sprites() const { return sprites_; }

private:
    std::vector<Sprite> sprites_;
};

} // namespace mironea::gfx
