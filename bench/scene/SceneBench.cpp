// Rendering a full collected line, and composing one frame of a full board on the CPU (drawing it: DrawBench).
#include <benchmark/benchmark.h>

#include "screensaver/scene/FrameComposer.h"
#include "screensaver/scene/RenderTextToTexture.h"
#include "screensaver/scene/TextWriters.h"

namespace mironea::scene {
namespace {

// 35 characters: the longest collected line.
const char* const FullLine = "いそがばまわれはなよりだんごねこにこばんさるもきからおちるのれんにう";

void BM_RenderTextToTexture_FullLine(benchmark::State& state)
{
    // The same writers and textures are reused on every iteration, so each render overwrites the
    // last.
    TextWriters writers;
    gfx::Texture text;
    gfx::Texture box;
    for (auto _ : state) {
        RenderTextToTexture(text, &box, FullLine, writers.LineWriter);
        benchmark::DoNotOptimize(text.Pixels());
    }
}
BENCHMARK(BM_RenderTextToTexture_FullLine)->Unit(benchmark::kMicrosecond);

void BM_ComposeFrame_FullBoard(benchmark::State& state)
{
    TextureInventory textures;
    play::GameState game;
    // Textures are only given sizes, enough for the composer to place them.
    textures.BackgroundTexture.SetSize(800, 600);
    textures.LeafTexture.SetSize(60, 52);
    for (auto& snail : textures.SnailTextures)
        snail.SetSize(320, 40);
    for (int r = 0; r < play::GridSize; ++r) {
        for (int c = 0; c < play::GridSize; ++c) {
            // Every cell gets a texture and a character, so all of them are composed.
            textures.CellTextures[r * 9 + c].SetSize(27, 28);
            game.Board[r][c].Ch = u"あ";
        }
    }
    // Each collected line and its box share one size, 700 × 21.
    for (auto* group : {&textures.CollectedLineTextures, &textures.CollectedLineBoxTextures})
        for (auto& t : *group)
            t.SetSize(700, 21);
    // Written forms and their boxes share 600 × 38.
    for (auto* group : {&textures.WrittenFormTextures, &textures.WrittenFormBoxTextures})
        for (auto& t : *group)
            t.SetSize(600, 38);
    textures.MusicTitleTexture.SetSize(300, 28);
    // Two collected pieces and three written-form pieces give the composer lines with several
    // parts.
    game.CollectedLine = {u"いそがば", u"まわれ"};
    game.ShownWrittenForm = u"急がば回れ";
    game.WrittenFormLine = {u"急が", u"ば回", u"れ"};
    const SceneLayout layout = LayOutScene(60, 52, 21);
    FrameComposer composer;
    gfx::SpriteQueue queue;
    for (auto _ : state) {
        composer.ComposeFrame(game, layout, textures, queue, true);
        benchmark::DoNotOptimize(queue.Count());
        // Clearing after each frame keeps the queue from growing across iterations.
        queue.Clear();
    }
}
BENCHMARK(BM_ComposeFrame_FullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace mironea::scene

BENCHMARK_MAIN();
