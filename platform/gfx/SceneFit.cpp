// Where the fixed-size scene lands in a window of any size: scaled to fit, aspect kept, centred.
#include "platform/gfx/SceneFit.h"

#include <cmath>

namespace mironea::gfx {

SDL_Rect FitScene(int outputWidth, int outputHeight)
{
    // Compare the aspects in integers: the narrower side decides the scale.
    SDL_Rect fit{0, 0, outputWidth, outputHeight};
    if (static_cast<long long>(outputWidth) * SceneHeight > static_cast<long long>(outputHeight) * SceneWidth)
        fit.w = static_cast<int>(static_cast<long long>(outputHeight) * SceneWidth / SceneHeight);
    else
        fit.h = static_cast<int>(static_cast<long long>(outputWidth) * SceneHeight / SceneWidth);
    fit.x = (outputWidth - fit.w) / 2;
    fit.y = (outputHeight - fit.h) / 2;
    return fit;
}

SDL_Point WindowToScene(const SDL_Rect& fit, int windowX, int windowY)
{
    if (fit.w <= 0 || fit.h <= 0)
        return SDL_Point{windowX, windowY};
    const double x = static_cast<double>(windowX - fit.x) * SceneWidth / fit.w;
    const double y = static_cast<double>(windowY - fit.y) * SceneHeight / fit.h;
    return SDL_Point{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

} // namespace mironea::gfx
