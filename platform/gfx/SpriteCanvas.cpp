// Sprites placed in the window's pixels, and drawn into one area of it.
#include "platform/gfx/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_surface.h>

#include "platform/gfx/SceneFit.h"
#include "platform/gfx/Texture.h"

namespace mironea::gfx {

namespace {

int Round(float value)
{
    return static_cast<int>(std::lround(value));
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect common{};
    return SDL_IntersectRect(&a, &b, &common) ? common : SDL_Rect{};
}

// More areas than this cost more in separate copies to the X server than one area around them all.
constexpr std::size_t MostAreas = 16;

void AddArea(std::vector<SDL_Rect>& areas, const SDL_Rect& area)
{
    if (SDL_RectEmpty(&area))
        return;
    SDL_Rect merged = area;
    // Whatever the new area overlaps joins it, until it overlaps nothing.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            if (SDL_HasIntersection(&*it, &merged)) {
                SDL_UnionRect(&*it, &merged, &merged);
                areas.erase(it);
                grew = true;
                break;
            }
        }
    }
    areas.push_back(merged);
}

SDL_Rect Bounds(const std::vector<SDL_Rect>& areas)
{
    SDL_Rect bounds = areas.front();
    for (const SDL_Rect& area : areas)
        SDL_UnionRect(&bounds, &area, &bounds);
    return bounds;
}

} // namespace

PlacedSprite PlaceSprite(const SpriteQueue::Sprite& sprite, const SDL_Rect& sceneArea)
{
    const float scale = static_cast<float>(sceneArea.w) / SceneWidth;
    PlacedSprite placed;
    placed.image = sprite.texture->Surface(scale);
    if (!placed.image)
        return placed;
    const SpriteQueue::Vertex& topLeft = sprite.vertices[0];
    const SpriteQueue::Vertex& bottomRight = sprite.vertices[3];
    const auto w = static_cast<float>(placed.image->w);
    const auto h = static_cast<float>(placed.image->h);
    const int x0 = Round(topLeft.u * w);
    const int y0 = Round(topLeft.v * h);
    placed.source = SDL_Rect{x0, y0, Round(bottomRight.u * w) - x0, Round(bottomRight.v * h) - y0};
    placed.target = SDL_Rect{sceneArea.x + Round((sprite.x + topLeft.dx) * scale),
        sceneArea.y + Round((sprite.y + topLeft.dy) * scale), placed.source.w, placed.source.h};
    placed.argb = topLeft.argb;
    placed.opaque = sprite.texture->Opaque();
    return placed;
}

void DrawArea(
    SDL_Surface& canvas, const std::vector<PlacedSprite>& sprites, const SDL_Rect& area, const SDL_Rect& sceneArea)
{
    SDL_SetClipRect(&canvas, &area);
    SDL_FillRect(&canvas, &area, SDL_MapRGB(canvas.format, 0, 0, 0));
    const SDL_Rect clip = Intersection(area, sceneArea);
    SDL_SetClipRect(&canvas, &clip);
    for (const PlacedSprite& sprite : sprites) {
        if (!sprite.image || !SDL_HasIntersection(&sprite.target, &clip))
            continue;
        const auto channel = [&](int shift) { return static_cast<Uint8>(sprite.argb >> shift); };
        SDL_SetSurfaceColorMod(sprite.image, channel(16), channel(8), channel(0));
        SDL_SetSurfaceAlphaMod(sprite.image, channel(24));
        const bool copies = sprite.opaque && channel(24) == 0xFF;
        SDL_SetSurfaceBlendMode(sprite.image, copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect source = sprite.source;
        SDL_Rect target = sprite.target;
        SDL_BlitSurface(sprite.image, &source, &canvas, &target);
    }
    SDL_SetClipRect(&canvas, nullptr);
}

std::vector<SDL_Rect> ChangedAreas(const std::vector<SpriteQueue::Sprite>& before,
    const std::vector<SDL_Rect>& targetsBefore, const std::vector<SpriteQueue::Sprite>& after,
    const std::vector<PlacedSprite>& placedAfter, const SDL_Rect& sceneArea)
{
    // Sprites are compared at the same place in painter's order: where every sprite covering a pixel
    // is unchanged in order and content, the pixel is too.
    std::vector<SDL_Rect> areas;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const bool hadOne = i < before.size();
        const bool hasOne = i < after.size();
        if (hadOne && hasOne && before[i] == after[i] && SDL_RectEquals(&targetsBefore[i], &placedAfter[i].target))
            continue;
        if (hadOne)
            AddArea(areas, Intersection(targetsBefore[i], sceneArea));
        if (hasOne)
            AddArea(areas, Intersection(placedAfter[i].target, sceneArea));
    }
    if (areas.size() > MostAreas)
        return {Bounds(areas)};
    return areas;
}

} // namespace mironea::gfx
