// The frame's textured quads, queued in painter's order and drawn alpha-blended into the window at
// its own resolution; only what changed since the last frame drawn is drawn again.
#include "platform/gfx/SpriteQueue.h"

#include <SDL2/SDL_surface.h>

#include "platform/gfx/SpriteCanvas.h"
#include "platform/gfx/Texture.h"

namespace mironea::gfx {

void SpriteQueue::Queue(Texture& texture, float x, float y, const std::array<Vertex, 4>& vertices)
{
    // The texture's version is captured now, so that new pixels in the same texture make this
    // sprite differ from the last frame drawn.
    sprites_.push_back(Sprite{&texture, texture.Version(), x, y, vertices});
}

void SpriteQueue::DrawSprite(Texture& texture, int x, int y, std::uint32_t argb)
{
    // The quad spans the texture's own size with UVs from 0 to 1. Example: a 32 × 16 texture gets
    // Dx 0 to 32 and Dy 0 to 16.
    const auto w = static_cast<float>(texture.Width());
    const auto h = static_cast<float>(texture.Height());
    Queue(texture, static_cast<float>(x), static_cast<float>(y),
        {Vertex{0, 0, argb, 0, 0}, Vertex{w, 0, argb, 1, 0}, Vertex{0, h, argb, 0, 1}, Vertex{w, h, argb, 1, 1}});
}

std::vector<SDL_Rect> SpriteQueue::Draw(SDL_Surface& canvas, const SDL_Rect& sceneArea)
{
    std::vector<PlacedSprite> placed;
    placed.reserve(sprites_.size());
    for (const Sprite& sprite : sprites_)
        placed.push_back(PlaceSprite(sprite, sceneArea));

    const SDL_Rect whole{0, 0, canvas.w, canvas.h};
    // Drawing only the changed areas needs the previous frame to still be in this canvas at the
    // same scene area; otherwise everything is drawn.
    std::vector<SDL_Rect> areas = LastFrameStillShown(canvas, sceneArea)
        ? ChangedAreas(lastDrawn_, lastDrawnTargets_, sprites_, placed, sceneArea)
        : std::vector<SDL_Rect>{whole};
    for (const SDL_Rect& area : areas)
        DrawArea(canvas, placed, area, sceneArea);

    // The drawn frame becomes lastDrawn_, and the queue reuses the old storage, emptied.
    lastDrawn_.swap(sprites_);
    sprites_.clear();
    lastDrawnTargets_.clear();
    // The targets are stored index for index with lastDrawn_, as ChangedAreas reads them.
    for (const PlacedSprite& sprite : placed)
        lastDrawnTargets_.push_back(sprite.Target);
    lastDrawnKnown_ = true;
    lastCanvas_ = whole;
    lastSceneArea_ = sceneArea;
    return areas;
}

bool SpriteQueue::Changed() const
{
    // Only the sprites are compared; a new canvas or scene area is caught by Draw itself.
    return !lastDrawnKnown_ || sprites_ != lastDrawn_;
}

void SpriteQueue::ForgetLastFrame()
{
    // The queued sprites are left as they are.
    lastDrawn_.clear();
    lastDrawnTargets_.clear();
    lastDrawnKnown_ = false;
}

bool SpriteQueue::LastFrameStillShown(const SDL_Surface& canvas, const SDL_Rect& sceneArea) const
{
    const SDL_Rect whole{0, 0, canvas.w, canvas.h};
    return lastDrawnKnown_ && SDL_RectEquals(&whole, &lastCanvas_) && SDL_RectEquals(&sceneArea, &lastSceneArea_);
}

} // namespace mironea::gfx
