// One whole board setup as the screensaver runs it: the board logic and its 80 character renders.
#include "platform/text/Utf.h"
#include "screensaver/play/Game.h"
#include "screensaver/scene/RenderTextToTexture.h"
#include "screensaver/scene/TextWriters.h"
#include "screensaver/scene/TextureInventory.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mironea;

class RenderingHost final : public play::PlayHost {
public:
    std::uint32_t Now() override { return clock += 25; }
    void RenderCellText(int cellIndex, char16_t ch) override
    {
        scene::RenderTextToTexture(textures.CellTextures[cellIndex], scene::TextureInventory::NoBoxTexture,
            text::Utf16ToUtf8(std::u16string(1, ch)), writers.CellWriter);
    }
    void RenderCollectedLines() override { }
    int CollectedLineTextWidth(int) override { return 0; }
    void RenderWrittenFormLines() override { }
    void PresentFrameNow() override { }
    void PrepareSpeech(const std::vector<std::u16string>&) override { }
    void SpeakSync(const std::u16string&) override { }
    void RestartSound(int) override { }
    void ProcessMessages() override { }

    scene::TextWriters writers;
    scene::TextureInventory textures;
    std::uint32_t clock = 1;
};

void BM_SetupBoardWithCharacterRenders(benchmark::State& bench)
{
    play::GameState state;
    state.LeafWidth = 60;
    state.LeafHeight = 52;
    Catalogue catalogue{BuiltinProverbs(), {}};
    Random random{7};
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
