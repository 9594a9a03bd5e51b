// The board state shared by board setup, path planning, the snail walk, flights and drawing.
#pragma once

#include "screensaver/play/BoardGrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mironea::play {

constexpr int BoardCharacters = CellCount - 1; // every cell but the snail's start
constexpr int MaxBoardProverbs = 20;
constexpr int CollectedLineLength = 35;
constexpr int WrittenFormLineLength = 20;
// The snail rests this long after a board starts and after a completed proverb; a finished
// board waits as long before the next one.
constexpr int RestMillis = 3000;

// The pick-order setting "KaitoMode". A stored value outside these keeps the last board's order.
enum class PickupOrder : int { FromStart = 0, FromEnd = 1, Both = 2 };

// The pick order of the current board: from each proverb's first or from its last character.
enum class PickFrom { Start, End };

// The snail's sprite: the side it last stepped toward.
enum class Facing { Right, Left };

// One board cell. Slot and Pos stay after the character has been picked up.
struct TMap {
    std::u16string Ch; // one user-perceived character; empty: an empty cell
    std::int32_t Slot = -1;
    std::int32_t Pos = 0;
    bool IsLast = false;

    bool Empty() const { return Ch.empty(); }
};

// Where a cell's character is drawn, and its flight to the collected line (scene pixels).
// The game moves it once per frame; drawing only reads it.
struct TFlight {
    std::int32_t CurX = 0;
    std::int32_t CurY = 0;
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    float StepX = 0;
    float StepY = 0;
    bool Flying = false;
    std::int32_t StepNo = 0;
};

struct GameState {
    Grid<TMap> Board{};
    Grid<TFlight> Flights{};

    // Proverb selection. BuiltinUsed is indexed by proverb number 1..166 (index 0 unused).
    std::vector<bool> BuiltinUsed = std::vector<bool>(167, false);
    int BuiltinUsedCount = 0;
    std::vector<bool> AddedUsed;
    int AddedUsedCount = 0;
    bool PreferAdded = false;
    PickupOrder KaitoMode = PickupOrder::Both;
    PickFrom PickDirection = PickFrom::Start;
    std::array<int, MaxBoardProverbs> BoardProverbs{};
    int BoardProverbCount = 0;
    int FirstPickPos = 0;
    std::u16string Collected;

    // The snail and its walk. Times are the 32-bit millisecond clock.
    Cell SnailCell;
    Facing SnailFacing = Facing::Right;
    bool WalkEnabled = false;
    int StepInterval = 300;
    std::uint32_t NextStepTime = 0;
    std::vector<Cell> Path; // element 0: the snail's cell when planned; the last: the target
    int PathPos = 0;
    Cell TargetCell;
    bool PathFound = false;
    bool ProverbJustCompleted = false;
    int CompletedCount = 0;
    std::uint32_t BoardEndTime = 0;
    // The snail's eight-frame sprite cycle, advanced once per frame like the flights.
    int SnailFrame = 0;
    int SnailFrameTicks = 0;

    // Text lines on screen.
    std::array<std::u16string, 2> CollectedLine;
    std::u16string ShownWrittenForm;
    std::array<std::u16string, 3> WrittenFormLine;

    int PathLength() const { return static_cast<int>(Path.size()); }
};

} // namespace mironea::play
