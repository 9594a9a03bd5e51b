// Queues every sprite of one frame in painter's order.
#include "screensaver/scene/FrameComposer.h"

#include "platform/gfx/SceneFit.h"

namespace mironea::scene {

namespace {

// Passed as the colour of every sprite drawn with its texture's own colours; the text sprites get
// their own colours.
constexpr std::uint32_t Unchanged = 0xFFFFFFFF;
constexpr std::uint32_t CollectedTextColour = 0xBBFFFFFF;
constexpr std::uint32_t MusicTitleColour = 0xFF7DCBE8;
constexpr std::uint32_t WrittenFormColour = 0xFFF1F585;
// Must match the game's snail cycle, which wraps SnailFrame back to 0 at 8; with another count
// here the strip would be cut into the wrong slices.
constexpr int SnailFrames = 8;

void QueueLeaves(const SceneLayout& layout, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    // A leaf for every cell, queued before the characters so that each character sits on top of
    // its leaf.
    for (int index = 0; index < play::CellCount; ++index) {
        const play::Point leaf = layout.Board.Leaf(play::CellAt(index));
        queue.DrawSprite(textures.LeafTexture, leaf.X, leaf.Y, Unchanged);
    }
}

void QueueCharacters(const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    for (int r = 0; r < play::GridSize; ++r) {
        for (int c = 0; c < play::GridSize; ++c) {
            if (state.Board[r][c].Empty())
                continue;
            const play::TFlight& flight = state.Flights[r][c];
            // Drawn at the flight's CurX and CurY rather than at the cell's leaf, so a flying
            // character moves along its flight.
            queue.DrawSprite(textures.CellTextures[r * play::GridSize + c], flight.CurX, flight.CurY, Unchanged);
        }
    }
}

void QueueCollectedLines(
    const play::GameState& state, const SceneLayout& layout, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    for (int i = 0; i < 2; ++i) {
        // An empty line is skipped: RenderCollectedLines leaves its textures as they were, so
        // drawing them could show old text.
        if (state.CollectedLine[i].empty())
            continue;
        const int x = layout.Board.CollectedLineX[i];
        const int y = layout.Board.CollectedLineY[i];
        queue.DrawSprite(textures.CollectedLineBoxTextures[i], x, y, Unchanged);
        queue.DrawSprite(textures.CollectedLineTextures[i], x, y, CollectedTextColour);
    }
}

// One eighth of the facing's strip: frame f spans u from f / 8 to (f + 1) / 8.
void QueueSnail(
    const play::GameState& state, const SceneLayout& layout, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    gfx::Texture& strip = textures.SnailTextures[state.SnailFacing == play::Facing::Right ? 0 : 1];
    const play::Point leaf = layout.Board.Leaf(state.SnailCell);
    const float w = static_cast<float>(strip.Width()) / SnailFrames;
    const auto h = static_cast<float>(strip.Height());
    // Example: SnailFrame 3 gives u from 0.375 to 0.5, the fourth eighth of the strip.
    const float u0 = static_cast<float>(state.SnailFrame) / SnailFrames;
    const float u1 = static_cast<float>(state.SnailFrame + 1) / SnailFrames;
    const float v = 1;
    // Corners top-left, top-right, bottom-left, bottom-right, w by h pixels, placed at the leaf
    // plus SnailOffset.
    queue.Queue(strip, static_cast<float>(leaf.X + SceneLayout::SnailOffset.X),
        static_cast<float>(leaf.Y + SceneLayout::SnailOffset.Y),
        {gfx::SpriteQueue::Vertex{0, 0, Unchanged, u0, 0}, {w, 0, Unchanged, u1, 0}, {0, h, Unchanged, u0, v},
            {w, h, Unchanged, u1, v}});
}

void QueueMusicTitle(TextureInventory& textures, gfx::SpriteQueue& queue)
{
    gfx::Texture& title = textures.MusicTitleTexture;
    // Centred horizontally, with its bottom LineGap above the scene's bottom edge.
    queue.DrawSprite(title, (gfx::SceneWidth - title.Width()) / 2,
        gfx::SceneHeight - title.Height() - SceneLayout::LineGap, MusicTitleColour);
}

void QueueWrittenForm(const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    for (int i = 0; i < 3; ++i) {
        if (state.WrittenFormLine[i].empty())
            continue;
        gfx::Texture& box = textures.WrittenFormBoxTextures[i];
        gfx::Texture& text = textures.WrittenFormTextures[i];
        const int top = SceneLayout::WrittenFormTop;
        // Line i starts WrittenFormTop plus i times (height + LineGap) down; box and text each use
        // their own width and height for this.
        queue.DrawSprite(
            box, (gfx::SceneWidth - box.Width()) / 2, top + i * (box.Height() + SceneLayout::LineGap), Unchanged);
        queue.DrawSprite(text, (gfx::SceneWidth - text.Width()) / 2, top + i * (text.Height() + SceneLayout::LineGap),
            WrittenFormColour);
    }
}

} // namespace

void FrameComposer::ComposeFrame(const play::GameState& state, const SceneLayout& layout, TextureInventory& textures,
    gfx::SpriteQueue& queue, bool musicOn)
{
    // Painter's order: each later sprite covers the earlier ones, so the snail is drawn over the
    // characters and the written form over everything.
    queue.DrawSprite(textures.BackgroundTexture, 0, 0, Unchanged);
    QueueLeaves(layout, textures, queue);
    QueueCharacters(state, textures, queue);
    QueueCollectedLines(state, layout, textures, queue);
    QueueSnail(state, layout, textures, queue);
    if (musicOn)
        QueueMusicTitle(textures, queue);
    // Drawn only while a written form is shown; PickUpChar clears it, so it disappears at the next
    // pickup.
    if (!state.ShownWrittenForm.empty())
        QueueWrittenForm(state, textures, queue);
}

} // namespace mironea::scene
