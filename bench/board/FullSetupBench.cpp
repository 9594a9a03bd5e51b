// One whole board setup as the screensaver runs it: the board logic and its 80 character renders.
#include "bench/support/QuietHost.h"
#include "screensaver/play/Game.h"
#include "screensaver/scene/SceneLayout.h"
#include "screensaver/scene/SceneText.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mironea;

void BM_SetupBoardWithCharacterRenders(benchmark::State& bench)
{
    play::GameState state;
    const scene::SceneLayout layout = scene::LayOutScene(60, 52, 21);
    catalogue::Catalogue catalogue{catalogue::BuiltinProverbs(), {}};
    common::Random random{7};
    bench::QuietHost host;
    scene::TextWriters writers;
    scene::TextureInventory textures;
    scene::SceneText text{state, textures, writers};
    // The quiet host stands in for window, sound and voice, but SceneText does real text
    // rendering. This makes each setup include its character renders.
    play::Game game{state, layout.Board, catalogue, random, play::PlayHost{host, text, host, host}};
    // Every iteration sets up a new board on the same game, state and random generator.
    for (auto _ : bench) {
        game.SetupBoard();
        // Reading a cell texture's pixels keeps the renders from being optimised away.
        benchmark::DoNotOptimize(textures.CellTextures[0].Pixels());
    }
}
BENCHMARK(BM_SetupBoardWithCharacterRenders)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
