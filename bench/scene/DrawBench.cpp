// Drawing a full board into a 1920 × 1080 window's pixels: the whole frame (the first one, with every
// texture scaled for the screen), again with the scaled textures kept, and one snail step.
#include <memory>

#include <benchmark/benchmark.h>

#include <SDL2/SDL_surface.h>

#include "platform/gfx/SceneFit.h"
#include "platform/gfx/SpriteQueue.h"
#include "screensaver/scene/RenderTextToTexture.h"
#include "screensaver/scene/TextWriters.h"
#include "screensaver/scene/TextureInventory.h"

namespace mironea::scene {
namespace {

// Nine columns by nine rows; cell % 9 is the column and cell / 9 the row.
constexpr int Cells = 81;

// Builds every texture once. Constructing a new Board therefore gives textures that have not yet
// been scaled.
struct Board {
    gfx::Texture background;
    gfx::Texture leaf;
    gfx::Texture snail;
    std::array<gfx::Texture, Cells> characters;
    TextWriters writers;

    Board()
    {
        background.SetSize(800, 600);
        background.FillRect(0, 0, 800, 600, 0xFF203020);
        leaf.SetSize(60, 52);
        leaf.FillRect(5, 5, 50, 42, 0xFF30A030);
        snail.SetSize(320, 40);
        snail.FillRect(0, 10, 320, 20, 0xFFC08040);
        // Every cell renders the same character with no box texture.
        for (gfx::Texture& character : characters)
            RenderTextToTexture(character, TextureInventory::NoBoxTexture, "あ", writers.CellWriter);
    }
    void Queue(gfx::SpriteQueue& queue, int snailCell)
    {
        queue.DrawSprite(background, 0, 0, 0xFFFFFFFF);
        // For example, cell 40 is column 4, row 4, so its leaf lies at (130 + 240, 70 + 208) =
        // (370, 278).
        for (int cell = 0; cell < Cells; ++cell)
            queue.DrawSprite(leaf, 130 + cell % 9 * 60, 70 + cell / 9 * 52, 0xFFFFFFFF);
        // Characters sit 17 right and 10 below their leaf.
        for (int cell = 0; cell < Cells; ++cell)
            queue.DrawSprite(characters[cell], 147 + cell % 9 * 60, 80 + cell / 9 * 52, 0xFFFFFFFF);
        // The snail sits 10 right and 5 below its leaf; for cell 40 that is (380, 283).
        const float x = 140.0f + static_cast<float>(snailCell % 9 * 60);
        const float y = 75.0f + static_cast<float>(snailCell / 9 * 52);
        // A 40 × 40 quad whose u runs from 0 to 0.125. This is one eighth of the 320-wide strip,
        // its first 40 pixels.
        queue.Queue(snail, x, y,
            {gfx::SpriteQueue::Vertex{0, 0, 0xFFFFFFFF, 0, 0}, {40, 0, 0xFFFFFFFF, 0.125f, 0},
                {0, 40, 0xFFFFFFFF, 0, 1}, {40, 40, 0xFFFFFFFF, 0.125f, 1}});
    }
};

struct Window {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
    // The rectangle of the canvas that the scene is fitted into.
    SDL_Rect scene = gfx::FitScene(1920, 1080);
    ~Window() { SDL_FreeSurface(canvas); }
};

// Argument 1: a first frame, each texture new and scaled for the screen while drawing; 0: the
// scaled textures kept, as after an expose.
void BM_DrawWholeFrame_At1920x1080(benchmark::State& state)
{
    Window window;
    auto board = std::make_unique<Board>();
    gfx::SpriteQueue queue;
    for (auto _ : state) {
        // With argument 1, the board is rebuilt outside the timed part, so its fresh textures must
        // be scaled again inside it.
        if (state.range(0) == 1) {
            state.PauseTiming();
            board = std::make_unique<Board>();
            state.ResumeTiming();
        }
        // Called every iteration here, unlike the snail step benchmark, which keeps drawing
        // against the frame it queued before.
        queue.ForgetLastFrame();
        board->Queue(queue, 0);
        benchmark::DoNotOptimize(queue.Draw(*window.canvas, window.scene));
    }
}
BENCHMARK(BM_DrawWholeFrame_At1920x1080)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DrawSnailStep_At1920x1080(benchmark::State& state)
{
    Window window;
    Board board;
    gfx::SpriteQueue queue;
    // One untimed draw first, so every timed iteration starts from a frame already drawn.
    board.Queue(queue, 0);
    queue.Draw(*window.canvas, window.scene);
    int cell = 0;
    for (auto _ : state) {
        // Alternates between cells 40 and 41, neighbours in row 4. The snail therefore moves one
        // column, from x 380 to x 440, each step.
        cell = cell == 40 ? 41 : 40;
        board.Queue(queue, cell);
        benchmark::DoNotOptimize(queue.Draw(*window.canvas, window.scene));
    }
}
BENCHMARK(BM_DrawSnailStep_At1920x1080)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mironea::scene
