// The frame's textured quads, queued in painter's order and drawn alpha-blended in one pass; the
// last frame drawn is kept, so that a frame equal to it need not be drawn again.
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
        bool operator==(const Vertex&) const = default;
    };
    // Vertices in strip order: top-left, top-right, bottom-left, bottom-right, spanning an
    // axis-aligned rectangle of one colour (the colour of the first vertex is the sprite's).
    struct Sprite {
        Texture* texture;
        std::uint64_t version; // of the texture's pixels when queued
        float x, y;
        std::array<Vertex, 4> vertices;
        bool operator==(const Sprite&) const = default;
    };

    void Queue(Texture& texture, float x, float y, const std::array<Vertex, 4>& vertices);
    // The whole image at its pixel size with its top-left corner at (x, y).
    void DrawSprite(Texture& texture, int x, int y, std::uint32_t argb);
    // Draws every queued sprite in order (texture × vertex colour, alpha blended), then keeps them as
    // the last frame drawn and empties the queue.
    void Draw(SDL_Renderer* renderer);
    // Whether the queued frame differs from the last one drawn in any sprite: its texture or that
    // texture's pixels, place, colour or part of the texture. True after ForgetLastFrame.
    bool Changed() const;
    // The next frame is drawn whatever it holds (the window was exposed, resized or reset).
    void ForgetLastFrame();

    // Drops the queued sprites without drawing them.
    void Clear() { sprites_.clear(); }

    int Count() const { return static_cast<int>(sprites_.size()); }
    const std::vector<Sprite>& Sprites() const { return sprites_; }

private:
    std::vector<Sprite> sprites_;
    std::vector<Sprite> lastDrawn_;
    bool lastDrawnKnown_ = false;
};

} // namespace mironea::gfx
