// A game whose board the test lays out by hand, on the geometry of a real setup.
#include "tests/play/support/HandBoard.h"

namespace mironea::play::testing {

HandBoard::HandBoard(std::vector<catalogue::ProverbEntry> added)
    : PlayFixture(3, std::move(added))
{
}

void HandBoard::Clear()
{
    game.SetupBoard();
    for (auto& row : state.Board) {
        for (TMap& cell : row) {
            cell.Ch.clear();
            cell.Slot = -1;
            cell.Pos = 0;
        }
    }
    host.ClearRecords();
}

void HandBoard::Put(int slot, const std::u16string& text, const std::vector<Cell>& cells)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        TMap& cell = At(state.Board, cells[i]);
        cell.Ch = text[i];
        cell.Slot = slot;
        cell.Pos = static_cast<int>(i) + 1;
    }
}

void HandBoard::PutSnail(const Cell& cell)
{
    state.SnailCell = cell;
}

} // namespace mironea::play::testing
