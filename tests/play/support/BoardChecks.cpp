// Independent checks of board invariants, written apart from the game's own code.
#include "tests/play/support/BoardChecks.h"

#include <array>
#include <cstdlib>
#include <set>
#include <utility>

namespace mironea::play::testing {

namespace {

// Bounds test against the square GridSize board; every neighbour lookup calls it first, so a row
// or column outside 0..GridSize-1 is never indexed.
bool Inside(int row, int col)
{
    return row >= 0 && row < GridSize && col >= 0 && col < GridSize;
}

// Orthogonal neighbours only: the Manhattan distance must be exactly 1, so a diagonal (distance 2)
// and the same cell (distance 0) both fail.
bool Adjacent(int rowA, int colA, int rowB, int colB)
{
    return std::abs(rowA - rowB) + std::abs(colA - colB) == 1;
}

} // namespace

// Counts the cells that are not Empty(), that is, the cells holding a character.
int CountCharacters(const GameState& state)
{
    int count = 0;
    for (const auto& row : state.Board) {
        for (const TMap& cell : row)
            count += cell.Empty() ? 0 : 1;
    }
    return count;
}

// Flood fill from the first empty cell in row-major order; the board passes when the fill reaches
// as many empty cells as the scan counted.
bool EmptyCellsFormOneRegion(const GameState& state)
{
    std::array<std::array<bool, GridSize>, GridSize> seen{};
    std::vector<std::pair<int, int>> pending;
    int emptyCells = 0;
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            if (!state.Board[r][c].Empty())
                continue;
            ++emptyCells;
            // Only the first empty cell found seeds the stack. On a board with no empty cells the
            // stack stays empty, reached and emptyCells are both 0, and the result is true.
            if (pending.empty()) {
                pending.push_back({r, c});
                seen[r][c] = true;
            }
        }
    }
    int reached = 0;
    while (!pending.empty()) {
        const auto [r, c] = pending.back();
        pending.pop_back();
        ++reached;
        for (const auto& [nr, nc] : {std::pair{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}}) {
            // A cell is marked seen when it is pushed, not when it is popped, so it goes onto the
            // stack once and reached counts it once.
            if (Inside(nr, nc) && !seen[nr][nc] && state.Board[nr][nc].Empty()) {
                seen[nr][nc] = true;
                pending.push_back({nr, nc});
            }
        }
    }
    return reached == emptyCells;
}

// True when any in-bounds orthogonal neighbour is empty; off-board neighbours are skipped, so a
// corner cell has only two candidates.
bool TouchesEmptyCell(const GameState& state, int row, int col)
{
    for (const auto& [r, c] : {std::pair{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}) {
        if (Inside(r, c) && state.Board[r][c].Empty())
            return true;
    }
    return false;
}

// Returns the first fault found, in this order: the path's two ends, whether the target is
// occupied, then bounds, repeats, adjacency and occupancy for each cell.
std::string PathFault(const GameState& state)
{
    const std::vector<Cell>& path = state.Path;
    if (path.size() < 2)
        return "path shorter than two cells";
    if (path.front().Row != state.SnailCell.Row || path.front().Col != state.SnailCell.Col)
        return "path does not start at the snail";
    if (path.back().Row != state.TargetCell.Row || path.back().Col != state.TargetCell.Col)
        return "path does not end on the target";
    if (state.Board[state.TargetCell.Row][state.TargetCell.Col].Empty())
        return "target holds no character";
    std::set<std::pair<int, int>> visited;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int row = path[i].Row;
        const int col = path[i].Col;
        if (!Inside(row, col))
            return "cell outside the board";
        if (!visited.insert({row, col}).second)
            return "path repeats a cell";
        if (i > 0 && !Adjacent(path[i - 1].Row, path[i - 1].Col, row, col))
            return "cells " + std::to_string(i - 1) + " and " + std::to_string(i) + " are not neighbours";
        // Only the last cell may hold a character. In a 3-cell path, cells 0 and 1 must both be
        // empty, and that includes the snail's own cell at index 0.
        if (i + 1 < path.size() && !state.Board[row][col].Empty())
            return "path crosses a character at " + std::to_string(i);
    }
    // An empty string means the path has no fault.
    return {};
}

} // namespace mironea::play::testing
