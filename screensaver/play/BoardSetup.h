// Board setup: the proverbs of a board, the cut of the last one, the scattering of their
// characters so that every pick finds a path, and the snail on the one cell left empty.
#pragma once

#include "screensaver/catalogue/Catalogue.h"
#include "screensaver/common/Random.h"
#include "screensaver/play/BoardLayout.h"
#include "screensaver/play/GameState.h"
#include "screensaver/play/PlayHost.h"
#include "screensaver/play/ProverbChooser.h"

#include <string>
#include <vector>

namespace mironea::play {

// A reading cut into its characters, one board cell each.
using CellTexts = std::vector<std::u16string>;

class BoardSetup {
public:
    BoardSetup(GameState& state, const BoardLayout& layout, const catalogue::Catalogue& catalogue,
        common::Random& random, PlayHost host);

    void SetupBoard();
    void PlaceChar(const CellTexts& text, int slot, int pos);
    // Whether every empty cell is reachable from the empty cell `from` through empty cells.
    bool EmptyCellsConnected(Cell from) const;

private:
    void ChoosePickDirection();
    void ResetCells();
    void CutLastProverb(int sum, std::array<CellTexts, MaxBoardProverbs>& placedTexts);
    void PlaceProverbs(const std::array<CellTexts, MaxBoardProverbs>& placedTexts);
    bool PlacementAccepted(Cell cell) const;
    bool EmptyNeighboursJoinAround(Cell cell) const;
    void PutSnailOnEmptyCell();
    void PrepareBoardSpeech();

    GameState& state_;
    const BoardLayout& layout_;
    const catalogue::Catalogue& catalogue_;
    common::Random& random_;
    PlayHost host_;
    ProverbChooser chooser_;
};

} // namespace mironea::play
