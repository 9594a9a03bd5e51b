// The board game: setup, the snail's walks and steps, flights, completion and the pause between boards.
#pragma once

#include "screensaver/catalogue/Catalogue.h"
#include "screensaver/common/Random.h"
#include "screensaver/play/GameState.h"
#include "screensaver/play/PlayHost.h"
#include "screensaver/play/ProverbChooser.h"

#include <string>
#include <vector>

namespace mironea::play {

// A reading cut into its characters, one board cell each.
using CellTexts = std::vector<std::u16string>;

class Game {
public:
    Game(GameState& state, const catalogue::Catalogue& catalogue, common::Random& random, PlayHost host);

    // SetupBoard, PlanFirstWalk, and the snail rests 3 s (the window's show and the next board).
    void StartBoard();

    // Board setup.
    void SetupBoard();
    void PlaceChar(const CellTexts& text, int slot, int pos);
    // Whether every empty cell is reachable from the empty cell (row, col) through empty cells.
    bool EmptyCellsConnected(int row, int col) const;

    // Path planning toward TargetRow, TargetCol.
    void PlanFirstWalk();
    void PlanNextWalk();
    void StartSearch();

    // The tick's blocks, in tick order, then what moves once per frame: the flight of a picked
    // character and the snail's animation cycle. Drawing only reads the result.
    void StepBlock();
    void PauseBlock();
    void AdvanceFrame();
    void UpdateFlights();
    void AdvanceSnailAnimation();

    void PickUpChar();
    void LayoutCollectedLines();
    void ShowWrittenForm();

    // Frames a picked character flies: (StepInterval - 50) div 25, at least 1.
    int FlightFrames() const;

private:
    void SetupGeometry();
    void CutLastProverb(int sum, std::array<CellTexts, MaxBoardProverbs>& placedTexts);
    void PlaceProverbs(const std::array<CellTexts, MaxBoardProverbs>& placedTexts);
    bool PlacementAccepted(int row, int col);
    bool EmptyNeighboursJoinAround(int row, int col) const;
    void PutSnailOnEmptyCell();
    void PrepareBoardSpeech();

    void AimAt(int slot, int pos);
    void SearchFrom(int row, int col);
    bool TakeStraightRun(int row, int col);
    void TryUp(int row, int col);
    void TryDown(int row, int col);
    void TryLeft(int row, int col);
    void TryRight(int row, int col);
    void TryDirection(int row, int col, int rowStep, int colStep);
    void TruncatePathTo(int row, int col);
    void StepInto(int row, int col);
    void AppendToPath(int row, int col);
    bool Passable(int row, int col) const;
    bool IsTarget(int row, int col) const;

    void AdvanceFlight(int row, int col);
    void LandCharacter(int row, int col);
    void CompleteProverb(int number);
    void FinishBoard();

    const std::u16string& Reading(int number) const;
    int CollectedTargetLine() const;

    GameState& state_;
    const catalogue::Catalogue& catalogue_;
    common::Random& random_;
    PlayHost host_;
    ProverbChooser chooser_;
    bool crossCharacters_ = false; // the search may pass over characters (no path otherwise)
};

} // namespace mironea::play
