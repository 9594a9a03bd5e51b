// One whole board setup as the screensaver runs it: the board logic and its 80 character renders.
#include "bench/support/QuietHost.h"
#include "platform/text/Utf.h"
#include "screensaver/play/Game.h"
#include "screensaver/scene/RenderTextToTexture.h"
#include "screensaver/scene/TextWriters.h"
#include "screensaver/scene/TextureInventory.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mironea;

class RenderingHost final : public bench::QuietHost {
public:
    void RenderCellText(int cellIndex, std::u16string_view ch) override
    {
        scene::RenderTextToTexture(textures.CellTextures[cellIndex], scene::TextureInventory::NoBoxTexture,
            text::Utf16ToUtf8(ch), writers.CellWriter);
    }

    scene::TextWriters writers;
    scene::TextureInventory textures;
};

void BM_SetupBoardWithCharacterRenders(benchmark::State& bench)
{
    play::GameState state;
    state.LeafWidth = 60;
    state.LeafHeight = 52;
    catalogue::Catalogue catalogue{catalogue::BuiltinProverbs(), {}};
    common::Random random{7};
    RenderingHost host;
    play::Game game{state, catalogue, random, host};
    for (auto _ : bench) {
        game.SetupBoard();
        benchmark::DoNotOptimize(host.textures.CellTextures[0].Pixels());
    }
}
BENCHMARK(BM_SetupBoardWithCharacterRenders)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
