// The board game's coordinator: starts boards, plans the snail's walks, runs the tick's blocks and
// what moves once per frame, and completes proverbs.
#pragma once

#include "screensaver/catalogue/Catalogue.h"
#include "screensaver/common/Random.h"
#include "screensaver/play/BoardLayout.h"
#include "screensaver/play/BoardSetup.h"
#include "screensaver/play/GameState.h"
#include "screensaver/play/PlayHost.h"

namespace mironea::play {

class Game {
public:
    Game(GameState& state, const BoardLayout& layout, const catalogue::Catalogue& catalogue, common::Random& random,
        PlayHost host);

    // SetupBoard, PlanFirstWalk, and the snail rests 3 s (the window's show and the next board).
    void StartBoard();
    void SetupBoard() { setup_.SetupBoard(); }

    // The walk to the board's first character, and to the next one after a landing.
    void PlanFirstWalk();
    void PlanNextWalk();

    // The tick's blocks, in tick order, then what moves once per frame: the flight of a picked
    // character and the snail's animation cycle. Drawing only reads the result.
    void StepBlock();
    void PauseBlock();
    void AdvanceFrame();
    void UpdateFlights();
    void AdvanceSnailAnimation();

    void PickUpChar();
    void ShowWrittenForm();

    // Frames a picked character flies: (StepInterval - 50) div 25, at least 1.
    int FlightFrames() const;

private:
    void AimAt(int slot, int pos);
    void AdvanceFlight(Cell cell);
    void LandCharacter(Cell cell);
    void CompleteProverb(int number);
    void FinishBoard();

    GameState& state_;
    const BoardLayout& layout_;
    const catalogue::Catalogue& catalogue_;
    PlayHost host_;
    BoardSetup setup_;
};

} // namespace mironea::play
