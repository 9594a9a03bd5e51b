// Sprites placed in the window's pixels, and drawn into one area of it.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "platform/gfx/SpriteQueue.h"

struct SDL_Surface;

namespace mironea::gfx {

struct PlacedSprite {
    SDL_Surface* Image = nullptr; // the texture at the output scale; null: nothing to draw
    SDL_Rect Source{};
    SDL_Rect Target{}; // as large as Source: pixels are copied, never stretched
    std::uint32_t Argb = 0xFFFFFFFF;
    bool Opaque = false;
};

// The sprite's texture at the scene area's scale, its part of it, and where that lands.
PlacedSprite PlaceSprite(const SpriteQueue::Sprite& sprite, const SDL_Rect& sceneArea);

// Paints the area black, then every sprite over it in order, clipped to the area and the scene.
void DrawArea(SDL_Surface& canvas, const std::vector<PlacedSprite>& sprites, const SDL_Rect& area,
    const SDL_Rect& sceneArea);

// Where two frames of placed sprites differ, as few rectangles inside the scene area as can be
// merged without overlap: a sprite whose texture, pixels, place, colour or part changed marks both
// where it was and where it is, one put in or taken out marks its own place, and the sprites kept
// in the same order around it mark nothing.
std::vector<SDL_Rect> ChangedAreas(const std::vector<SpriteQueue::Sprite>& before,
    const std::vector<SDL_Rect>& targetsBefore, const std::vector<SpriteQueue::Sprite>& after,
    const std::vector<PlacedSprite>& placedAfter, const SDL_Rect& sceneArea);

} // namespace mironea::gfx
