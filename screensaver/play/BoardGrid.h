// Cells of the 9 x 9 board and their four neighbours.
#pragma once

#include "screensaver/play/GameState.h"

#include <array>

namespace mironea::play {

struct CellStep {
    int Row;
    int Col;
};

// Up, down, left, right: the order in which neighbours are tried.
constexpr std::array<CellStep, 4> NeighbourSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

inline bool InsideBoard(int row, int col)
{
    return row >= 0 && row < GridSize && col >= 0 && col < GridSize;
}

inline int CellIndex(int row, int col)
{
    return row * GridSize + col;
}

} // namespace mironea::play
