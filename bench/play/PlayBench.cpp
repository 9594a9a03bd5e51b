// Board setup and walk planning, with a host whose rendering, sound and speech do nothing.
#include "screensaver/play/Game.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mironea;
using namespace mironea::play;

class QuietHost : public PlayHost {
public:
    std::uint32_t Now() override { return clock += 25; }
    void RenderCellText(int, char16_t) override {}
    void RenderCollectedLines() override {}
    int CollectedLineTextWidth(int) override { return 0; }
    void RenderWrittenFormLines() override {}
    void PresentFrameNow() override {}
    void PrepareSpeech(const std::vector<std::u16string>&) override {}
    void SpeakSync(const std::u16string&) override {}
    void RestartSound(int) override {}
    void ProcessMessages() override {}

    std::uint32_t clock = 1;
};

struct Play {
    Play()
    {
        state.LeafWidth = 60;
        state.LeafHeight = 50;
        state.CollectedLineY = {3, 26};
    }
    GameState state;
    Catalogue catalogue{BuiltinProverbs(), {}};
    Random random{2024};
    QuietHost host;
    Game game{state, catalogue, random, host};
};

void BM_SetupBoard(benchmark::State& bench)
{
    Play play;
    for (auto _ : bench) {
        play.game.SetupBoard();
        benchmark::DoNotOptimize(play.state.SnailRow);
    }
}
BENCHMARK(BM_SetupBoard)->Unit(benchmark::kMicrosecond);

// The walk after the first pickup of a board: the snail stands on the picked, emptied cell.
void BM_PlanNextWalk(benchmark::State& bench)
{
    Play play;
    play.game.StartBoard();
    play.state.NextStepTime = 1;
    while (play.state.WalkEnabled)
        play.game.StepBlock();
    while (!play.state.WalkEnabled)
        play.game.UpdateFlights();
    for (auto _ : bench) {
        play.game.PlanNextWalk();
        benchmark::DoNotOptimize(play.state.PathFound);
    }
}
BENCHMARK(BM_PlanNextWalk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
