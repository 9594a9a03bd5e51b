// Queues every sprite of one frame in painter's order.
#include "screensaver/scene/FrameComposer.h"

namespace mironea::scene {

namespace {

constexpr std::uint32_t Unchanged = 0xFFFFFFFF;
constexpr std::uint32_t CollectedTextColour = 0xBBFFFFFF;
constexpr std::uint32_t MusicTitleColour = 0xFF7DCBE8;
constexpr std::uint32_t WrittenFormColour = 0xFFF1F585;
constexpr int SnailFrames = 8;
constexpr int WrittenFormTop = 250;

void QueueLeaves(const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    for (const auto& row : state.Board)
        for (const play::TMap& cell : row)
            queue.DrawSprite(textures.LeafTexture, cell.X, cell.Y, Unchanged);
}

void QueueCharacters(const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    for (int r = 0; r < play::GridSize; ++r) {
        for (int c = 0; c < play::GridSize; ++c) {
            if (state.Board[r][c].Empty())
                continue;
            const play::TFlight& flight = state.Flights[r][c];
            queue.DrawSprite(textures.CellTextures[r * play::GridSize + c], flight.CurX, flight.CurY, Unchanged);
        }
    }
}

void QueueCollectedLines(const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    for (int i = 0; i < 2; ++i) {
        if (state.CollectedLine[i].empty())
            continue;
        gfx::Texture& box = textures.CollectedLineBoxTextures[i];
        gfx::Texture& text = textures.CollectedLineTextures[i];
        queue.DrawSprite(box, 2, i * (box.Height() + 3) + 3, Unchanged);
        queue.DrawSprite(text, 2, i * (text.Height() + 3) + 3, CollectedTextColour);
    }
}

// One eighth of the facing's strip: frame f spans u from f / 8 to (f + 1) / 8.
void QueueSnail(const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    gfx::Texture& strip = textures.SnailTextures[state.SnailFacing == play::Facing::Right ? 0 : 1];
    const play::TMap& cell = play::At(state.Board, state.SnailCell);
    const float w = static_cast<float>(strip.Width()) / SnailFrames;
    const auto h = static_cast<float>(strip.Height());
    const float u0 = static_cast<float>(state.SnailFrame) / SnailFrames;
    const float u1 = static_cast<float>(state.SnailFrame + 1) / SnailFrames;
    const float v = 1;
    queue.Queue(strip, static_cast<float>(cell.X + 10), static_cast<float>(cell.Y + 5),
        {gfx::SpriteQueue::Vertex{0, 0, Unchanged, u0, 0}, {w, 0, Unchanged, u1, 0}, {0, h, Unchanged, u0, v},
            {w, h, Unchanged, u1, v}});
}

void QueueMusicTitle(const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    gfx::Texture& title = textures.MusicTitleTexture;
    queue.DrawSprite(
        title, (state.SceneWidth - title.Width()) / 2, state.SceneHeight - title.Height() - 3, MusicTitleColour);
}

void QueueWrittenForm(const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue)
{
    for (int i = 0; i < 3; ++i) {
        if (state.WrittenFormLine[i].empty())
            continue;
        gfx::Texture& box = textures.WrittenFormBoxTextures[i];
        gfx::Texture& text = textures.WrittenFormTextures[i];
        queue.DrawSprite(box, (state.SceneWidth - box.Width()) / 2, WrittenFormTop + i * (box.Height() + 3), Unchanged);
        queue.DrawSprite(
            text, (state.SceneWidth - text.Width()) / 2, WrittenFormTop + i * (text.Height() + 3), WrittenFormColour);
    }
}

} // namespace

void FrameComposer::ComposeFrame(
    const play::GameState& state, TextureInventory& textures, gfx::SpriteQueue& queue, bool musicOn)
{
    queue.DrawSprite(textures.BackgroundTexture, 0, 0, Unchanged);
    QueueLeaves(state, textures, queue);
    QueueCharacters(state, textures, queue);
    QueueCollectedLines(state, textures, queue);
    QueueSnail(state, textures, queue);
    if (musicOn)
        QueueMusicTitle(state, textures, queue);
    if (!state.ShownWrittenForm.empty())
        QueueWrittenForm(state, textures, queue);
}

} // namespace mironea::scene
