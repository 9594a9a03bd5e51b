// Sprites placed in the window's pixels, and drawn into one area of it.
#include "platform/gfx/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_surface.h>

#include "platform/gfx/FrameMatch.h"
#include "platform/gfx/SceneFit.h"
#include "platform/gfx/Texture.h"

namespace mironea::gfx {

namespace {

int Round(float value)
{
    return static_cast<int>(std::lround(value));
}

// Returns an empty rectangle when the two do not overlap, which AddArea then drops as empty.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect common{};
    return SDL_IntersectRect(&a, &b, &common) ? common : SDL_Rect{};
}

// More areas than this cost more in separate copies to the X server than one area around them all.
constexpr std::size_t MostAreas = 16;

// Keeps the areas pairwise non-overlapping. Example: with {0,0,10,10} and {20,0,10,10} held,
// adding {5,0,20,5} first swallows the left one into {0,0,25,10}, which now overlaps the right one
// and grows to {0,0,30,10}, leaving a single area.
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
                // Erasing invalidates the iterator, and the grown rectangle may now reach areas
                // already passed, so the scan starts over.
                areas.erase(it);
                grew = true;
                break;
            }
        }
    }
    areas.push_back(merged);
}

// Needs at least one area; it is only called with more than MostAreas.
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
    // Output pixels per scene unit: a scene area twice the scene's width gives 2.
    const float scale = static_cast<float>(sceneArea.w) / SceneWidth;
    PlacedSprite placed;
    placed.Image = sprite.Texture->Surface(scale);
    if (!placed.Image)
        return placed;
    // Strip order puts top-left first and bottom-right last, and their U and V are fractions of
    // the scaled image. Example: U from 0 to 0.5 on a 64-pixel-wide image gives x0 0 and a width
    // of 32.
    const SpriteQueue::Vertex& topLeft = sprite.Vertices[0];
    const SpriteQueue::Vertex& bottomRight = sprite.Vertices[3];
    const auto w = static_cast<float>(placed.Image->w);
    const auto h = static_cast<float>(placed.Image->h);
    const int x0 = Round(topLeft.U * w);
    const int y0 = Round(topLeft.V * h);
    placed.Source = SDL_Rect{x0, y0, Round(bottomRight.U * w) - x0, Round(bottomRight.V * h) - y0};
    // Only the top-left offset is scaled here, and the size comes from Source. Example: X 100, Dx
    // 0, scale 2 and sceneArea.x 80 land at x 280.
    placed.Target = SDL_Rect{sceneArea.x + Round((sprite.X + topLeft.Dx) * scale),
        sceneArea.y + Round((sprite.Y + topLeft.Dy) * scale), placed.Source.w, placed.Source.h};
    // One colour per sprite: the first vertex's.
    placed.Argb = topLeft.Argb;
    placed.Opaque = sprite.Texture->Opaque();
    return placed;
}

void DrawArea(
    SDL_Surface& canvas, const std::vector<PlacedSprite>& sprites, const SDL_Rect& area, const SDL_Rect& sceneArea)
{
    // The black fill covers the whole area, bars outside the scene included, before the clip
    // narrows to the scene so that sprites never paint into the bars.
    SDL_SetClipRect(&canvas, &area);
    SDL_FillRect(&canvas, &area, SDL_MapRGB(canvas.format, 0, 0, 0));
    const SDL_Rect clip = Intersection(area, sceneArea);
    SDL_SetClipRect(&canvas, &clip);
    for (const PlacedSprite& sprite : sprites) {
        if (!sprite.Image || !SDL_HasIntersection(&sprite.Target, &clip))
            continue;
        const auto channel = [&](int shift) { return static_cast<Uint8>(sprite.Argb >> shift); };
        // Example: Argb 0x80FF0000 multiplies red by 255, green and blue by 0, and alpha by 128.
        SDL_SetSurfaceColorMod(sprite.Image, channel(16), channel(8), channel(0));
        SDL_SetSurfaceAlphaMod(sprite.Image, channel(24));
        // An opaque texture at full alpha gives its own pixels under blending, so it is copied
        // without blending.
        const bool copies = sprite.Opaque && channel(24) == 0xFF;
        SDL_SetSurfaceBlendMode(sprite.Image, copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // SDL_BlitSurface writes the clipped rectangles back into its arguments, so copies are
        // passed to keep the sprite intact for the next area.
        SDL_Rect source = sprite.Source;
        SDL_Rect target = sprite.Target;
        SDL_BlitSurface(sprite.Image, &source, &canvas, &target);
    }
    // Later users of the canvas get it unclipped.
    SDL_SetClipRect(&canvas, nullptr);
}

std::vector<SDL_Rect> ChangedAreas(const std::vector<SpriteQueue::Sprite>& before,
    const std::vector<SDL_Rect>& targetsBefore, const std::vector<SpriteQueue::Sprite>& after,
    const std::vector<PlacedSprite>& placedAfter, const SDL_Rect& sceneArea)
{
    // A pixel stays as it was where the sprites covering it are the same, unchanged, in the same
    // order: only the sprites not kept from one frame to the next mark their places.
    const FrameMatch match = MatchFrames(before.size(), after.size(), [&](std::size_t i, std::size_t j) {
        // A sprite is kept only if its texture, pixel version, position and vertices are equal and
        // it landed in the same rectangle.
        return before[i] == after[j] && SDL_RectEquals(&targetsBefore[i], &placedAfter[j].Target);
    });
    std::vector<SDL_Rect> areas;
    // A dropped sprite marks where it was, and a new or changed one marks where it is now.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!match.KeptBefore[i])
            AddArea(areas, Intersection(targetsBefore[i], sceneArea));
    }
    for (std::size_t j = 0; j < after.size(); ++j) {
        if (!match.KeptAfter[j])
            AddArea(areas, Intersection(placedAfter[j].Target, sceneArea));
    }
    // Past MostAreas, one rectangle around them all is drawn instead.
    if (areas.size() > MostAreas)
        return {Bounds(areas)};
    return areas;
}

} // namespace mironea::gfx
