// Path planning: the snail's walk to the next character, through empty cells.
#pragma once

#include "screensaver/play/GameState.h"

#include <vector>

namespace mironea::play {

// The walk from `from` (the snail's cell, element 0) onto `target` (the last element), each cell a
// 4-neighbour of the one before, every cell between them empty. A depth-first search: a straight
// run whenever the target's row or column is free, otherwise the directions toward the target first.
std::vector<Cell> PlanPath(const Grid<TMap>& board, Cell from, Cell target);

} // namespace mironea::play
