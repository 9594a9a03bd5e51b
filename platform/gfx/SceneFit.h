// Where the fixed-size scene lands in a window of any size: scaled to fit, aspect kept, centred.
#pragma once

#include <SDL2/SDL_rect.h>

namespace mironea::gfx {

constexpr int SceneWidth = 800;
constexpr int SceneHeight = 600;

SDL_Rect FitScene(int outputWidth, int outputHeight);
// A window point in scene pixels (may lie outside the scene over the black bars).
SDL_Point WindowToScene(const SDL_Rect& fit, int windowX, int windowY);

} // namespace mironea::gfx
