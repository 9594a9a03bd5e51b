// Plays whole boards with a fake clock and checks the game's invariants at every step.
#include "screensaver/play/Game.h"
#include "tests/play/support/BoardChecks.h"
#include "tests/play/support/FakeHost.h"
#include "tests/play/support/TestCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace mironea::play::testing {
namespace {

// Plays many boards on a fake host with a seeded random source and checks the game through the
// host's callbacks and after every tick. BoardSimulation records the order in which cells are
// placed, checks each new board at its BoardStart sound, and records the snail's cell at every
// other sound. It also checks each new path once and each finished board once. A finished board
// must be empty, with every proverb completed and its pickups in the exact reverse of its
// placements. One long run is played only when an environment variable gives its board count.
struct SimulationCase {
    const char* name;
    PickupOrder kaitoMode;
    int boards;
    bool preferAdded;
    int addedCount;
    int addedLength;
};

class BoardSimulation {
public:
    // Members are built in declaration order, so state_ exists before the host and the game that
    // take it, and host_ exists before game_ takes its adapters.
    BoardSimulation(const SimulationCase& simulation, const catalogue::Catalogue& catalogue)
        : layout_(MakeLayout())
        , random_(20240601)
        , host_(state_)
        , game_(state_, layout_, catalogue, random_, host_.Adapters())
        , catalogue_(catalogue)
    {
        state_.KaitoMode = simulation.kaitoMode;
        state_.PreferAdded = simulation.preferAdded;
        state_.StepInterval = 200;
        host_.speechMillis = 900;
        host_.onPlaced = [this](int cell) { CheckPlacement(cell); };
        // BoardStart marks a finished setup; every other sound is taken as a pickup.
        host_.onSound = [this](Sound sound) { sound == Sound::BoardStart ? CheckSetup() : RecordPickup(); };
    }

    // Plays until `boards` boards are finished; returns the number finished.
    int Play(int boards)
    {
        game_.StartBoard();
        // A limit of 20000 ticks per board bounds the run, so a game that stops finishing boards
        // ends the loop with a count short of the target.
        const long tickLimit = 20000L * boards;
        for (long tick = 0; tick < tickLimit && finishedBoards_ < boards; ++tick) {
            RunTick(game_, host_);
            CheckNewPath();
            CheckFinishedBoard();
            // An ASSERT inside a check helper returns only from that helper, so the loop stops
            // here on the first failure.
            if (::testing::Test::HasFailure())
                break;
        }
        return finishedBoards_;
    }

    int CompletedProverbs() const { return completedProverbs_; }
    const FakeHost& Host() const { return host_; }
    std::set<PickFrom> DirectionsSeen() const { return directions_; }

private:
    void CheckPlacement(int cell)
    {
        placed_.push_back(cell);
        // Cell indices run row by row, with GridSize cells to a row.
        const int row = cell / GridSize;
        const int col = cell % GridSize;
        // Each placement must keep the empty cells in one connected region and must sit next to an
        // empty cell.
        ASSERT_TRUE(EmptyCellsFormOneRegion(state_)) << "after placing cell " << cell;
        ASSERT_TRUE(TouchesEmptyCell(state_, row, col)) << "cell " << cell;
    }

    void CheckSetup()
    {
        // After setup every cell except the snail's holds a character, and the snail's cell
        // belongs to no slot.
        ASSERT_EQ(CountCharacters(state_), CellCount - 1);
        const TMap& snailCell = At(state_.Board, state_.SnailCell);
        ASSERT_TRUE(snailCell.Empty());
        ASSERT_EQ(snailCell.Slot, -1);
        const auto begin = state_.BoardProverbs.begin();
        const auto end = begin + state_.BoardProverbCount;
        ASSERT_EQ(std::set<int>(begin, end).size(), static_cast<std::size_t>(state_.BoardProverbCount));
        // Slots past BoardProverbCount must hold 0.
        ASSERT_TRUE(std::all_of(end, state_.BoardProverbs.end(), [](int p) { return p == 0; }));
        // Placements are reported before the BoardStart sound, so placed_ now holds this board's
        // whole placement order.
        boardPlacement_ = placed_;
        placed_.clear();
        picked_.clear();
        directions_.insert(state_.PickDirection);
        pathChecked_ = false;
        boardChecked_ = false;
    }

    void RecordPickup()
    {
        picked_.push_back(CellIndex(state_.SnailCell));
        // A pickup is followed by a new walk, so its path has to be checked again.
        pathChecked_ = false;
    }

    void CheckNewPath()
    {
        // Checks each path once, on the first tick its walk is enabled, before it has taken a
        // step.
        if (!state_.WalkEnabled || pathChecked_)
            return;
        ASSERT_EQ(PathFault(state_), "");
        ASSERT_EQ(state_.PathPos, 0);
        pathChecked_ = true;
    }

    void CheckFinishedBoard()
    {
        if (state_.BoardEndTime == 0 || boardChecked_)
            return;
        ASSERT_EQ(CountCharacters(state_), 0);
        ASSERT_EQ(state_.CompletedCount, state_.BoardProverbCount);
        // The collected text holds only the last proverb, which must be slot 0's.
        ASSERT_EQ(state_.Collected, catalogue_.Entry(state_.BoardProverbs[0]).Reading);
        const std::vector<int> reversed(boardPlacement_.rbegin(), boardPlacement_.rend());
        // Cells must be picked up in the exact reverse of the order in which they were placed.
        ASSERT_EQ(picked_, reversed);
        completedProverbs_ += state_.CompletedCount;
        ++finishedBoards_;
        boardChecked_ = true;
    }

    GameState state_;
    const BoardLayout layout_;
    common::Random random_;
    FakeHost host_;
    Game game_;
    const catalogue::Catalogue& catalogue_;
    std::vector<int> placed_;
    std::vector<int> boardPlacement_;
    std::vector<int> picked_;
    std::set<PickFrom> directions_;
    bool pathChecked_ = false;
    bool boardChecked_ = false;
    int finishedBoards_ = 0;
    int completedProverbs_ = 0;
};

class SimulationTest : public ::testing::TestWithParam<SimulationCase> { };

TEST_P(SimulationTest, EveryBoardIsPlayedToTheEndKeepingItsInvariants)
{
    const SimulationCase& simulation = GetParam();
    std::vector<catalogue::ProverbEntry> added;
    for (int i = 0; i < simulation.addedCount; ++i)
        added.push_back(AddedEntry(simulation.addedLength, static_cast<char16_t>(u'あ' + i % 30)));
    const catalogue::Catalogue catalogue = TestCatalogue(std::move(added));
    BoardSimulation game(simulation, catalogue);

    EXPECT_EQ(game.Play(simulation.boards), simulation.boards);
    // A single pick order must give the same direction on every board.
    const PickFrom only = simulation.kaitoMode == PickupOrder::FromStart ? PickFrom::Start : PickFrom::End;
    EXPECT_EQ(game.DirectionsSeen(), (std::set<PickFrom>{only}));
}

INSTANTIATE_TEST_SUITE_P(PickOrders, SimulationTest,
    ::testing::Values(SimulationCase{"FromStart", PickupOrder::FromStart, 1000, false, 0, 0},
        SimulationCase{"FromEnd", PickupOrder::FromEnd, 1000, false, 0, 0},
        SimulationCase{"ThreeShortAddedPreferred", PickupOrder::FromEnd, 200, true, 3, 2},
        SimulationCase{"ManyOneCharacterAdded", PickupOrder::FromStart, 200, false, 400, 1},
        SimulationCase{"ManyLongAddedPreferred", PickupOrder::FromEnd, 200, true, 30, 45}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SimulationSpeechTest, EveryCompletedProverbIsSpokenOnce)
{
    const catalogue::Catalogue catalogue = TestCatalogue();
    BoardSimulation game({"Speech", PickupOrder::FromStart, 20, false, 0, 0}, catalogue);

    ASSERT_EQ(game.Play(20), 20);
    // With built-ins only, each completed proverb must be spoken exactly once.
    EXPECT_EQ(static_cast<int>(game.Host().spoken.size()), game.CompletedProverbs());
}

// A long run for the sanitizer builds: scripts/long-simulation sets MIRONEA_SIMULATION_BOARDS.
TEST(LongSimulationTest, ManyBoardsWithBothPickOrdersAndAddedWords)
{
    const char* boards = std::getenv("MIRONEA_SIMULATION_BOARDS");
    if (!boards)
        GTEST_SKIP() << "MIRONEA_SIMULATION_BOARDS is not set";
    const int count = std::atoi(boards);
    std::vector<catalogue::ProverbEntry> added;
    // Forty added entries with reading lengths from 1 to 40.
    for (int i = 0; i < 40; ++i)
        added.push_back(AddedEntry(1 + i % 45, static_cast<char16_t>(u'あ' + i % 30)));
    const catalogue::Catalogue catalogue = TestCatalogue(std::move(added));
    BoardSimulation game({"Long", PickupOrder::Both, count, true, 40, 0}, catalogue);

    EXPECT_EQ(game.Play(count), count);
    // PickupOrder::Both must give both pick directions over the run.
    EXPECT_EQ(game.DirectionsSeen(), (std::set<PickFrom>{PickFrom::Start, PickFrom::End}));
    std::printf("played %d boards, %d proverbs\n", count, game.CompletedProverbs());
}

} // namespace
} // namespace mironea::play::testing
