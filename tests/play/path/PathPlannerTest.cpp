// Path planning on small hand-made boards: straight runs, the order of the directions, dead ends.
#include "screensaver/play/PathPlanner.h"
#include "tests/play/support/BoardChecks.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mironea::play::testing {
namespace {

// A board state on which the snail at `snail` walks to the character at `target`.
GameState Lay(const Cell& snail, const Cell& target, const std::vector<Cell>& emptyCells)
{
    // Runs PlanPath on boards where every cell holds a character except the snail's cell and the
    // listed empty cells, so the open cells mark out the routes the planner may take. Lay fills
    // the board and puts a different character on the target. Each case compares the planned cells
    // with an expected walk and requires PathFault to find nothing wrong with it. A last test
    // walls the target in and checks both the debug failure and the walk a build with NDEBUG
    // returns.
    GameState state;
    for (auto& row : state.Board) {
        for (TMap& cell : row)
            cell.Ch = u'か';
    }
    At(state.Board, snail).Ch.clear();
    for (const Cell& cell : emptyCells)
        At(state.Board, cell).Ch.clear();
    // The target holds a character too, one that differs from the filler.
    At(state.Board, target).Ch = u'き';
    state.SnailCell = snail;
    state.TargetCell = target;
    return state;
}

struct PathCase {
    const char* name;
    Cell snail;
    Cell target;
    std::vector<Cell> emptyCells; // may name the snail's and the target's; others hold characters
    std::vector<Cell> expected;
};

class PathPlannerTest : public ::testing::TestWithParam<PathCase> { };

TEST_P(PathPlannerTest, PlansTheExpectedWalk)
{
    const PathCase& pathCase = GetParam();
    GameState state = Lay(pathCase.snail, pathCase.target, pathCase.emptyCells);
    // The path is stored on the state because PathFault reads it from there.
    state.Path = PlanPath(state.Board, state.SnailCell, state.TargetCell);

    EXPECT_EQ(state.Path, pathCase.expected);
    EXPECT_EQ(PathFault(state), "");
}

// Around a character at (4, 3): both detours are open, one above and one below.
const std::vector<Cell> RingAroundRow4 = {{3, 2}, {3, 3}, {3, 4}, {5, 2}, {5, 3}, {5, 4}, {4, 2}, {4, 4}};
// Two L-shaped routes between (2, 2) and (5, 5): along row 2 and column 5, or column 2 and row 5.
const std::vector<Cell> TwoRoutes
    = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}};

// In every case the expected walk starts on the snail's cell and ends on the target. Where two
// open routes exist, it shows which one the planner takes.
INSTANTIATE_TEST_SUITE_P(Boards, PathPlannerTest,
    ::testing::Values(PathCase{"StraightAlongTheRow", {4, 1}, {4, 5}, {{4, 2}, {4, 3}, {4, 4}},
                          {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        PathCase{
            "StraightUpTheColumn", {6, 3}, {2, 3}, {{5, 3}, {4, 3}, {3, 3}}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}, {2, 3}}},
        PathCase{"TargetNextToTheSnail", {0, 0}, {0, 1}, {{1, 0}}, {{0, 0}, {0, 1}}},
        PathCase{"StraightRunBeatsTheSearchOrder", {4, 5}, {4, 1},
            {{3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {4, 4}, {4, 3}, {4, 2}}, {{4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}}},
        PathCase{"BlockedRowTargetLeftGoesUpThenLeft", {4, 4}, {4, 2}, RingAroundRow4,
            {{4, 4}, {3, 4}, {3, 3}, {3, 2}, {4, 2}}},
        PathCase{"BlockedRowTargetRightGoesUpThenRight", {4, 2}, {4, 4}, RingAroundRow4,
            {{4, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 4}}},
        PathCase{"TargetAboveLeftGoesUpFirst", {5, 5}, {2, 2}, TwoRoutes,
            {{5, 5}, {4, 5}, {3, 5}, {2, 5}, {2, 4}, {2, 3}, {2, 2}}},
        PathCase{"TargetBelowRightGoesDownFirst", {2, 2}, {5, 5}, TwoRoutes,
            {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}},
        PathCase{"TargetBelowLeftGoesDownFirst", {2, 5}, {5, 2}, TwoRoutes,
            {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {5, 4}, {5, 3}, {5, 2}}},
        PathCase{"TargetAboveRightGoesUpFirst", {5, 2}, {2, 5}, TwoRoutes,
            {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}},
        PathCase{"DeadEndIsCutFromThePath", {4, 4}, {2, 4}, {{4, 3}, {4, 5}, {3, 5}, {2, 5}},
            {{4, 4}, {4, 5}, {3, 5}, {2, 5}, {2, 4}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PathPlannerFailureTest, AWalledInTargetIsReachedOverTheCharacters)
{
    // Only (0, 1) and (1, 0) are open, and neither leads to (8, 8), so no walk over empty cells
    // exists.
    GameState state = Lay({0, 0}, {8, 8}, {{0, 1}, {1, 0}});
    // Without NDEBUG the planner must die with "no path". With NDEBUG the statement simply runs
    // and assigns the path checked below.
    EXPECT_DEBUG_DEATH(state.Path = PlanPath(state.Board, state.SnailCell, state.TargetCell), "no path");
#ifdef NDEBUG
    ASSERT_FALSE(state.Path.empty());
    EXPECT_EQ(state.Path.back(), (Cell{8, 8}));
    // Each step moves to a side neighbour, one row or one column away, even across cells that hold
    // characters.
    for (std::size_t i = 1; i < state.Path.size(); ++i) {
        const int distance
            = std::abs(state.Path[i].Row - state.Path[i - 1].Row) + std::abs(state.Path[i].Col - state.Path[i - 1].Col);
        EXPECT_EQ(distance, 1) << "step " << i;
    }
#endif
}

} // namespace
} // namespace mironea::play::testing
