// Independent checks of board invariants, written apart from the game's own code.
#pragma once

#include "screensaver/play/GameState.h"

#include <string>
#include <vector>

namespace mironea::play::testing {

int CountCharacters(const GameState& state);
// The empty cells form one 4-connected region (true for a board without empty cells too).
bool EmptyCellsFormOneRegion(const GameState& state);
bool TouchesEmptyCell(const GameState& state, int row, int col);
// Empty when the walk is sound, otherwise what is wrong with it.
std::string PathFault(const GameState& state);

} // namespace mironea::play::testing
