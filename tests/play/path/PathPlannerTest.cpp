// Path planning on small hand-made boards: straight runs, the order of the directions, dead ends.
#include "screensaver/play/Game.h"
#include "tests/play/support/BoardChecks.h"
#include "tests/play/support/PlayFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace mironea::play::testing {
namespace {

using Cell = std::pair<int, int>;

struct PathCase {
    const char* name;
    Cell snail;
    Cell target;
    std::vector<Cell> emptyCells; // may name the snail's and the target's; others hold characters
    std::vector<Cell> expected;
};

struct Planner : PlayFixture {
    Planner()
        : PlayFixture(1)
    {
    }

    void Lay(const Cell& snail, const Cell& target, const std::vector<Cell>& emptyCells)
    {
        for (auto& row : state.Board) {
            for (TMap& cell : row)
                cell.Ch = u'か';
        }
        state.Board[snail.first][snail.second].Ch.clear();
        for (const auto& [row, col] : emptyCells)
            state.Board[row][col].Ch.clear();
        state.Board[target.first][target.second].Ch = u'き';
        std::tie(state.SnailRow, state.SnailCol) = snail;
        std::tie(state.TargetRow, state.TargetCol) = target;
    }

    std::vector<Cell> Path() const
    {
        std::vector<Cell> path;
        for (int i = 0; i < state.PathLength(); ++i)
            path.push_back({state.PathRows[i], state.PathCols[i]});
        return path;
    }
};

class PathPlannerTest : public ::testing::TestWithParam<PathCase> { };

TEST_P(PathPlannerTest, PlansTheExpectedWalk)
{
    const PathCase& pathCase = GetParam();
    Planner planner;
    planner.Lay(pathCase.snail, pathCase.target, pathCase.emptyCells);
    planner.game.StartSearch();

    EXPECT_TRUE(planner.state.PathFound);
    EXPECT_EQ(planner.Path(), pathCase.expected);
    EXPECT_EQ(PathFault(planner.state), "");
}

// Around a character at (4, 3): both detours are open, one above and one below.
const std::vector<Cell> RingAroundRow4 = {{3, 2}, {3, 3}, {3, 4}, {5, 2}, {5, 3}, {5, 4}, {4, 2}, {4, 4}};
// Two L-shaped routes between (2, 2) and (5, 5): along row 2 and column 5, or column 2 and row 5.
const std::vector<Cell> TwoRoutes
    = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}};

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
    Planner planner;
    planner.Lay({0, 0}, {8, 8}, {{0, 1}, {1, 0}});
    EXPECT_DEBUG_DEATH(planner.game.StartSearch(), "no path");
#ifdef NDEBUG
    EXPECT_TRUE(planner.state.PathFound);
    EXPECT_EQ(planner.Path().back(), Cell(8, 8));
    for (int i = 1; i < planner.state.PathLength(); ++i) {
        const int distance = std::abs(planner.state.PathRows[i] - planner.state.PathRows[i - 1])
            + std::abs(planner.state.PathCols[i] - planner.state.PathCols[i - 1]);
        EXPECT_EQ(distance, 1) << "step " << i;
    }
#endif
}

} // namespace
} // namespace mironea::play::testing
