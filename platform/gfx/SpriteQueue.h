// The frame's textured quads, queued in painter's order and drawn alpha-blended into the window at
// its own resolution; only what changed since the last frame drawn is drawn again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <SDL2/SDL_rect.h>

struct SDL_Surface;

namespace mironea::gfx {

class Texture;

class SpriteQueue {
public:
    struct Vertex {
        float Dx, Dy;
        std::uint32_t Argb;
        float U, V;
        bool operator==(const Vertex&) const = default;
    };
    // Vertices in strip order: top-left, top-right, bottom-left, bottom-right, spanning an
    // axis-aligned rectangle of one colour (the colour of the first vertex is the sprite's).
    struct Sprite {
        gfx::Texture* Texture;
        std::uint64_t Version; // of the texture's pixels when queued
        float X, Y;
        std::array<Vertex, 4> Vertices;
        bool operator==(const Sprite&) const = default;
    };

    void Queue(Texture& texture, float x, float y, const std::array<Vertex, 4>& vertices);
    // The whole image at its pixel size with its top-left corner at (x, y).
    void DrawSprite(Texture& texture, int x, int y, std::uint32_t argb);

    // Draws the queued frame into the canvas with the 800 × 600 scene scaled into sceneArea: each
    // sprite's texture at that scale, copied pixel for pixel (texture × vertex colour, alpha blended),
    // clipped to the scene. Only the areas where the frame differs from the last one drawn are drawn
    // again; a first frame, one after ForgetLastFrame and one on another canvas or scene area is drawn
    // whole, black bars included. Returns the areas drawn, keeps the frame as the last one drawn and
    // empties the queue.
    std::vector<SDL_Rect> Draw(SDL_Surface& canvas, const SDL_Rect& sceneArea);
    // Whether the queued frame differs from the last one drawn in any sprite: its texture or that
    // texture's pixels, place, colour or part of the texture. True after ForgetLastFrame.
    bool Changed() const;
    // The next frame is drawn whole whatever it holds (the window was exposed, resized or replaced).
    void ForgetLastFrame();

    // Drops the queued sprites without drawing them.
    void Clear() { sprites_.clear(); }

    int Count() const { return static_cast<int>(sprites_.size()); }
    const std::vector<Sprite>& Sprites() const { return sprites_; }

private:
    bool LastFrameStillShown(const SDL_Surface& canvas, const SDL_Rect& sceneArea) const;

    std::vector<Sprite> sprites_;
    std::vector<Sprite> lastDrawn_;
    std::vector<SDL_Rect> lastDrawnTargets_; // where each of lastDrawn_ landed in the canvas
    bool lastDrawnKnown_ = false;
    SDL_Rect lastCanvas_{};
    SDL_Rect lastSceneArea_{};
};

} // namespace mironea::gfx
