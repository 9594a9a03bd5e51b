// Independent checks of board invariants, written apart from the game's own code.
#pragma once

#include "screensaver/play/GameState.h"

#include <ostream>
#include <string>
#include <vector>

namespace mironea::play {

// Cells print as (row, column) in failure messages.
inline void PrintTo(const Cell& cell, std::ostream* os)
{
    *os << '(' << cell.Row << ", " << cell.Col << ')';
}

} // namespace mironea::play

namespace mironea::play::testing {

int CountCharacters(const GameState& state);
// The empty cells form one 4-connected region (true for a board without empty cells too).
bool EmptyCellsFormOneRegion(const GameState& state);
bool TouchesEmptyCell(const GameState& state, int row, int col);
// Empty when the walk is sound, otherwise what is wrong with it.
std::string PathFault(const GameState& state);

} // namespace mironea::play::testing
