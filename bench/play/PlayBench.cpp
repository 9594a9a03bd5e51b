// Board setup and walk planning, with a host whose rendering, sound and speech do nothing.
#include "bench/support/QuietHost.h"
#include "screensaver/play/Game.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace mironea;
using namespace mironea::play;

struct Play {
    GameState state;
    // 60 x 50 leaves centred from y = 70, collected lines at y = 3 and 26.
    BoardLayout layout{{130, 70}, 60, 50, {17, 10}, {2, 2}, {3, 26}};
    catalogue::Catalogue catalogue{catalogue::BuiltinProverbs(), {}};
    common::Random random{2024};
    bench::QuietHost host;
    Game game{state, layout, catalogue, random, host.Adapters()};
};

void BM_SetupBoard(benchmark::State& bench)
{
    Play play;
    for (auto _ : bench) {
        play.game.SetupBoard();
        benchmark::DoNotOptimize(play.state.SnailCell);
    }
}
BENCHMARK(BM_SetupBoard)->Unit(benchmark::kMicrosecond);

// Every walk of one board, each planned from the state the board had when that walk was planned.
void BM_PlanNextWalk(benchmark::State& bench)
{
    Play play;
    play.game.StartBoard();
    std::vector<GameState> walks;
    while (play.state.BoardEndTime == 0) {
        play.game.StepBlock();
        const bool walking = play.state.WalkEnabled;
        play.game.UpdateFlights();
        if (!walking && play.state.WalkEnabled)
            walks.push_back(play.state);
    }
    std::vector<std::unique_ptr<Play>> boards;
    for (const GameState& walk : walks) {
        boards.push_back(std::make_unique<Play>());
        boards.back()->state = walk;
    }
    std::size_t next = 0;
    for (auto _ : bench) {
        Play& board = *boards[next];
        next = (next + 1) % boards.size();
        board.game.PlanNextWalk();
        benchmark::DoNotOptimize(board.state.PathFound);
    }
    bench.counters["walks"] = static_cast<double>(boards.size());
}
BENCHMARK(BM_PlanNextWalk)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
