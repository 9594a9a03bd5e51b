// The scene's layout: the board centred from the leaf size, the collected lines stacked at the
// line writer's height.
#include "screensaver/scene/SceneLayout.h"

#include "screensaver/scene/RenderTextToTexture.h"

#include <gtest/gtest.h>

namespace mironea::scene {
namespace {

// Left edges for a scene 800 wide: 60 gives (800 - 540) / 2 = 130, 61 gives 251 / 2 = 125, and 101
// gives -109 / 2 = -54, truncating toward zero. The top is 70 in every case, and a character's
// home is 17 right and 10 below its leaf.
TEST(SceneLayoutTest, TheBoardIsCentredFromTheLeafSizeAndStartsBelowTheLines)
{
    struct Case {
        int leafWidth, leafHeight;
        int left; // (800 - 9 × leaf width) / 2, toward zero
    };
    const Case cases[] = {{60, 50, 130}, {61, 50, 125}, {101, 40, -54}};
    for (const Case& c : cases) {
        const play::BoardLayout board = LayOutScene(c.leafWidth, c.leafHeight, 20).Board;
        EXPECT_EQ(board.Leaf({0, 0}).X, c.left) << c.leafWidth;
        EXPECT_EQ(board.Leaf({0, 0}).Y, 70) << c.leafWidth;
        EXPECT_EQ(board.Leaf({8, 3}).X, c.left + 3 * c.leafWidth) << c.leafWidth;
        EXPECT_EQ(board.Leaf({8, 3}).Y, 70 + 8 * c.leafHeight) << c.leafWidth;
        EXPECT_EQ(board.CharacterHome({8, 3}).X, c.left + 3 * c.leafWidth + 17) << c.leafWidth;
        EXPECT_EQ(board.CharacterHome({8, 3}).Y, 70 + 8 * c.leafHeight + 10) << c.leafWidth;
    }
}

// This overload takes the leaf size from LeafTexture (60 wide gives left 130). It takes the line
// height from what LineWriter renders: lines sit at x 2, with y 3 and then height + 6.
TEST(SceneLayoutTest, CollectedLinesStackAtTheHeightOfTheLineWritersText)
{
    TextWriters writers;
    TextureInventory textures;
    textures.LeafTexture.SetSize(60, 50);
    const play::BoardLayout board = LayOutScene(textures, writers).Board;

    gfx::Texture line;
    // Rendering a sample line gives the height the layout is expected to have used.
    RenderTextToTexture(line, TextureInventory::NoBoxTexture, "いそがばまわれ", writers.LineWriter);
    ASSERT_GT(line.Height(), 0);
    EXPECT_EQ(board.CollectedLineX, (std::array<int, 2>{2, 2}));
    EXPECT_EQ(board.CollectedLineY, (std::array<int, 2>{3, line.Height() + 6}));
    EXPECT_EQ(board.Leaf({0, 0}).X, 130);
}

} // namespace
} // namespace mironea::scene
