// StretchImage: any size, averaging when reducing, and no fringe from transparent pixels.
#include "platform/gfx/StretchImage.h"

#include <gtest/gtest.h>

namespace mironea::gfx {
namespace {

int Channel(std::uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xFF);
}

TEST(StretchImage, ReducingAveragesWhatEachPixelCovers)
{
    // Single-pixel stripes: sampling would give black or white, averaging gives grey.
    ArgbImage stripes{64, 64, {}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            stripes.Pixels.push_back(x % 2 ? 0xFFFFFFFF : 0xFF000000);
    const ArgbImage reduced = StretchImage(stripes, 8, 8);
    ASSERT_EQ(reduced.Width, 8);
    ASSERT_EQ(reduced.Pixels.size(), 64u);
    for (std::uint32_t pixel : reduced.Pixels) {
        EXPECT_NEAR(Channel(pixel, 8), 128, 8);
        EXPECT_EQ(Channel(pixel, 24), 255);
    }
}

TEST(StretchImage, EnlargingKeepsColoursAndTransparentPixelsLendNoColour)
{
    // A red pixel beside transparent black ones: its edge fades in alpha, never towards black.
    ArgbImage keyed{3, 1, {0x00000000, 0xFFFF0000, 0x00000000}};
    const ArgbImage enlarged = StretchImage(keyed, 9, 3);
    ASSERT_EQ(enlarged.Pixels.size(), 27u);
    bool fadedEdge = false;
    for (std::uint32_t pixel : enlarged.Pixels) {
        const int alpha = Channel(pixel, 24);
        if (alpha == 0)
            continue;
        fadedEdge = fadedEdge || alpha < 255;
        EXPECT_GE(Channel(pixel, 16), 250) << std::hex << pixel;
        EXPECT_EQ(Channel(pixel, 8), 0) << std::hex << pixel;
    }
    EXPECT_TRUE(fadedEdge);
    const std::uint32_t middle = enlarged.Pixels[1 * 9 + 4];
    EXPECT_GE(Channel(middle, 24), 250) << "the middle keeps its colour";
    EXPECT_EQ(middle & 0xFFFFFF, 0xFF0000u);
}

TEST(StretchImage, NoSizeGivesAnEmptyPicture)
{
    const ArgbImage one{1, 1, {0xFF123456}};
    for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, -1}})
        EXPECT_TRUE(StretchImage(one, w, h).Pixels.empty());
    EXPECT_TRUE(StretchImage(ArgbImage{}, 4, 4).Pixels.empty());
}

} // namespace
} // namespace mironea::gfx
