// The scene's pixel layout, measured once at start-up.
#include "screensaver/scene/SceneLayout.h"

#include "platform/gfx/SceneFit.h"
#include "screensaver/scene/RenderTextToTexture.h"

namespace mironea::scene {

namespace {

// Pixels from the scene's top edge down to the board; the collected lines sit above the board in
// this gap.
constexpr int BoardTop = 70;
constexpr play::Point CharacterOffset{17, 10};
constexpr int CollectedLineLeft = 2;
constexpr int CollectedLineTop = 3;

} // namespace

SceneLayout LayOutScene(int leafWidth, int leafHeight, int lineHeight)
{
    SceneLayout layout;
    play::BoardLayout& board = layout.Board;
    // Integer centring: with leaves 60 px wide and a grid of 9, the left edge is (800 − 540) / 2 =
    // 130; an odd leftover pixel is dropped on the right.
    board.BoardOrigin = {(gfx::SceneWidth - play::GridSize * leafWidth) / 2, BoardTop};
    board.LeafWidth = leafWidth;
    board.LeafHeight = leafHeight;
    board.CharacterOffset = CharacterOffset;
    for (int i = 0; i < 2; ++i) {
        board.CollectedLineX[i] = CollectedLineLeft;
        // Line k starts at 3 + k × (lineHeight + 3): with lineHeight 20, the lines sit at y 3 and
        // 26.
        board.CollectedLineY[i] = (lineHeight + SceneLayout::LineGap) * i + CollectedLineTop;
    }
    return layout;
}

SceneLayout LayOutScene(TextureInventory& textures, TextWriters& writers)
{
    gfx::Texture& probe = textures.CollectedLineTextures[0];
    RenderTextToTexture(probe, TextureInventory::NoBoxTexture, "あああ", writers.LineWriter);
    // The leaf's size is read from LeafTexture, so the leaf picture must already be loaded when
    // this runs.
    return LayOutScene(textures.LeafTexture.Width(), textures.LeafTexture.Height(), probe.Height());
}

} // namespace mironea::scene
