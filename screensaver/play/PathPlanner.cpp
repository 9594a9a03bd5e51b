// Path planning: the next character to pick and a depth-first walk to it through empty cells.
#include "screensaver/common/ClockTimes.h"
#include "screensaver/play/BoardGrid.h"
#include "screensaver/play/Game.h"

#include <cassert>

namespace mironea::play {

namespace {

constexpr std::uint32_t RestAfterProverb = 3000;

} // namespace

void Game::PlanFirstWalk()
{
    state_.CompletedCount = 0;
    state_.PathPos = 0;
    state_.PathFound = false;
    AimAt(state_.BoardProverbCount - 1, state_.FirstPickPos);
}

void Game::PlanNextWalk()
{
    const TMap& picked = state_.Board[state_.SnailRow][state_.SnailCol];
    const bool fromStart = state_.PickDirection == 0;
    if (state_.ProverbJustCompleted) {
        const int slot = picked.Slot - 1;
        const int length = catalogue_.ReadingLength(state_.BoardProverbs[slot]);
        state_.NextStepTime = common::TimeStamp(host_.Window.Now() + RestAfterProverb);
        AimAt(slot, fromStart ? 1 : length);
    } else {
        AimAt(picked.Slot, fromStart ? picked.Pos + 1 : picked.Pos - 1);
    }
}

// Sets the target to the cell of (slot, pos) and plans the walk to it.
void Game::AimAt(int slot, int pos)
{
    for (int row = 0; row < GridSize; ++row) {
        for (int col = 0; col < GridSize; ++col) {
            const TMap& cell = state_.Board[row][col];
            if (!cell.Empty() && cell.Slot == slot && cell.Pos == pos) {
                state_.TargetRow = row;
                state_.TargetCol = col;
                StartSearch();
                return;
            }
        }
    }
    assert(!"the next character to pick is not on the board");
    FinishBoard();
}

// A board built by SetupBoard always has a path. Should a search fail all the same, a second
// search may pass over characters: it always reaches the target, so the walk is a real chain of
// neighbours and the game cannot stall.
void Game::StartSearch()
{
    for (int pass = 0; pass < 2 && !state_.PathFound; ++pass) {
        crossCharacters_ = pass == 1;
        state_.PathRows.assign(1, state_.SnailRow);
        state_.PathCols.assign(1, state_.SnailCol);
        for (auto& boardRow : state_.Board) {
            for (TMap& cell : boardRow)
                cell.Mark = -1;
        }
        state_.Board[state_.SnailRow][state_.SnailCol].Mark = 1;
        state_.PathFound = false;
        SearchFrom(state_.SnailRow, state_.SnailCol);
        assert(state_.PathFound && "no path to the target");
    }
    crossCharacters_ = false;
}

void Game::SearchFrom(int row, int col)
{
    if (state_.PathFound || TakeStraightRun(row, col))
        return;
    const bool upFirst = row >= state_.TargetRow;
    const bool leftFirst = col >= state_.TargetCol;
    if (upFirst)
        TryUp(row, col);
    else
        TryDown(row, col);
    if (leftFirst)
        TryLeft(row, col);
    else
        TryRight(row, col);
    if (upFirst)
        TryDown(row, col);
    else
        TryUp(row, col);
    if (leftFirst)
        TryRight(row, col);
    else
        TryLeft(row, col);
}

// When the target's row or column is free up to the target, walk straight onto it.
bool Game::TakeStraightRun(int row, int col)
{
    const int rowStep = row == state_.TargetRow ? 0 : (state_.TargetRow > row ? 1 : -1);
    const int colStep = col == state_.TargetCol ? 0 : (state_.TargetCol > col ? 1 : -1);
    if (rowStep != 0 && colStep != 0)
        return false;
    for (int r = row + rowStep, c = col + colStep; !IsTarget(r, c); r += rowStep, c += colStep) {
        if (!Passable(r, c))
            return false;
    }
    for (int r = row + rowStep, c = col + colStep;; r += rowStep, c += colStep) {
        AppendToPath(r, c);
        if (IsTarget(r, c))
            break;
    }
    state_.PathFound = true;
    return true;
}

void Game::TryUp(int row, int col)
{
    TryDirection(row, col, -1, 0);
}

void Game::TryDown(int row, int col)
{
    TryDirection(row, col, 1, 0);
}

void Game::TryLeft(int row, int col)
{
    TryDirection(row, col, 0, -1);
}

void Game::TryRight(int row, int col)
{
    TryDirection(row, col, 0, 1);
}

void Game::TryDirection(int row, int col, int rowStep, int colStep)
{
    if (state_.PathFound || !InsideBoard(row + rowStep, col + colStep))
        return;
    TruncatePathTo(row, col);
    StepInto(row + rowStep, col + colStep);
}

// Drops the cells that an earlier, failed direction appended after (row, col).
void Game::TruncatePathTo(int row, int col)
{
    for (int i = 0; i < state_.PathLength(); ++i) {
        if (state_.PathRows[i] == row && state_.PathCols[i] == col) {
            state_.PathRows.resize(i + 1);
            state_.PathCols.resize(i + 1);
            return;
        }
    }
}

void Game::StepInto(int row, int col)
{
    if (!InsideBoard(row, col) || state_.Board[row][col].Mark != -1)
        return;
    TMap& cell = state_.Board[row][col];
    if (IsTarget(row, col)) {
        cell.Mark = 0;
        AppendToPath(row, col);
        state_.PathFound = true;
    } else if (Passable(row, col)) {
        cell.Mark = 1;
        AppendToPath(row, col);
        SearchFrom(row, col);
    } else {
        cell.Mark = 0;
    }
}

void Game::AppendToPath(int row, int col)
{
    state_.PathRows.push_back(row);
    state_.PathCols.push_back(col);
}

bool Game::Passable(int row, int col) const
{
    return crossCharacters_ || state_.Board[row][col].Empty();
}

bool Game::IsTarget(int row, int col) const
{
    return row == state_.TargetRow && col == state_.TargetCol;
}

} // namespace mironea::play
