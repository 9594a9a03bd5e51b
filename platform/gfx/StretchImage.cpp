// A picture stretched to any size, proportions not kept, in the quality a photo viewer gives it.
#include "platform/gfx/StretchImage.h"

#include <algorithm>
#include <cstdlib>

#include <pixman.h>

namespace mironea::gfx {

namespace {

// pixman filters premultiplied colour, so that the colour of a transparent pixel cannot bleed.
std::uint32_t Premultiplied(std::uint32_t argb)
{
    const std::uint32_t a = argb >> 24;
    const auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * a + 127) / 255 << shift; };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

std::uint32_t Straight(std::uint32_t argb)
{
    const std::uint32_t a = argb >> 24;
    if (a == 0)
        return 0;
    const auto channel = [&](int shift) {
        return std::min<std::uint32_t>(255, (((argb >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

// Below three quarters of the size, bilinear filtering would skip source pixels: average them.
void ChooseFilter(pixman_image_t* image, double sourcePerTargetX, double sourcePerTargetY)
{
    constexpr double BilinearDown = 4.0 / 3.0;
    if (sourcePerTargetX < BilinearDown && sourcePerTargetY < BilinearDown) {
        pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        return;
    }
    int count = 0;
    pixman_fixed_t* parameters = pixman_filter_create_separable_convolution(&count,
        pixman_double_to_fixed(std::max(sourcePerTargetX, 1.0)), pixman_double_to_fixed(std::max(sourcePerTargetY, 1.0)),
        PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, 4, 4);
    pixman_image_set_filter(image, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, parameters, count);
    std::free(parameters);
}

} // namespace

ArgbImage StretchImage(const ArgbImage& source, int width, int height)
{
    ArgbImage stretched;
    if (width < 1 || height < 1 || source.Width < 1 || source.Height < 1)
        return stretched;
    // An opaque picture is its own premultiplied form, and so is what pixman makes of it.
    const bool opaque = AllOpaque(source);
    std::vector<std::uint32_t> premultiplied;
    if (!opaque) {
        premultiplied.resize(source.Pixels.size());
        std::transform(source.Pixels.begin(), source.Pixels.end(), premultiplied.begin(), Premultiplied);
    }
    auto* sourcePixels = const_cast<std::uint32_t*>(opaque ? source.Pixels.data() : premultiplied.data());
    stretched.Width = width;
    stretched.Height = height;
    stretched.Pixels.resize(static_cast<std::size_t>(width) * height);

    // pixman only reads the source.
    pixman_image_t* from
        = pixman_image_create_bits(PIXMAN_a8r8g8b8, source.Width, source.Height, sourcePixels, source.Width * 4);
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, stretched.Pixels.data(), width * 4);
    const double sourcePerTargetX = static_cast<double>(source.Width) / width;
    const double sourcePerTargetY = static_cast<double>(source.Height) / height;
    pixman_transform_t transform;
    pixman_transform_init_scale(
        &transform, pixman_double_to_fixed(sourcePerTargetX), pixman_double_to_fixed(sourcePerTargetY));
    pixman_image_set_transform(from, &transform);
    pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD); // edges keep their own colour
    ChooseFilter(from, sourcePerTargetX, sourcePerTargetY);
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, width, height);
    pixman_image_unref(from);
    pixman_image_unref(to);

    if (!opaque)
        std::transform(stretched.Pixels.begin(), stretched.Pixels.end(), stretched.Pixels.begin(), Straight);
    return stretched;
}

} // namespace mironea::gfx
