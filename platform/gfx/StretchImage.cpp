// A picture stretched to any size, proportions not kept, with bilinear filtering.
#include "platform/gfx/StretchImage.h"

#include <SDL2/SDL_surface.h>

namespace mironea::gfx {

namespace {

SDL_Surface* Wrap(const ArgbImage& image)
{
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.Pixels.data()), image.Width,
        image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_ARGB8888);
}

} // namespace

ArgbImage StretchImage(const ArgbImage& source, int width, int height)
{
    ArgbImage stretched;
    if (width < 1 || height < 1 || source.Width < 1 || source.Height < 1)
        return stretched;
    stretched.Width = width;
    stretched.Height = height;
    stretched.Pixels.resize(static_cast<std::size_t>(width) * height);
    SDL_Surface* from = Wrap(source);
    SDL_Surface* to = Wrap(stretched);
    if (from && to)
        SDL_SoftStretchLinear(from, nullptr, to, nullptr);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return stretched;
}

} // namespace mironea::gfx
