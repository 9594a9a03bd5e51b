// The board state shared by board setup, path planning, the snail walk, flights and drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mironea::play {

constexpr int GridSize = 9;
constexpr int CellCount = GridSize * GridSize;
constexpr int MaxBoardProverbs = 20;
constexpr int CollectedLineLength = 35;
constexpr int WrittenFormLineLength = 20;

// One board cell. Slot and Pos stay after the character has been picked up.
struct TMap {
    std::u16string Ch; // one user-perceived character; empty: an empty cell
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Mark = -1;
    std::int32_t Slot = -1;
    std::int32_t Pos = 0;
    bool IsLast = false;

    bool Empty() const { return Ch.empty(); }
};

// Where a cell's character is drawn, and its flight to the collected line.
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
    // Scene and leaf geometry, fixed at start-up.
    int SceneWidth = 800;
    int SceneHeight = 600;
    int LeafWidth = 0;
    int LeafHeight = 0;

    std::array<std::array<TMap, GridSize>, GridSize> Board{};
    std::array<std::array<TFlight, GridSize>, GridSize> Flights{};

    // Proverb selection. BuiltinUsed is indexed by proverb number 1..166 (index 0 unused).
    std::vector<bool> BuiltinUsed = std::vector<bool>(167, false);
    int BuiltinUsedCount = 0;
    std::vector<bool> AddedUsed;
    int AddedUsedCount = 0;
    bool PreferAdded = false;
    int KaitoMode = 2;
    int PickDirection = 0;
    std::array<int, MaxBoardProverbs> BoardProverbs{};
    int BoardProverbCount = 0;
    int FirstPickPos = 0;
    std::u16string Collected;

    // The snail and its walk. Times are the 32-bit millisecond clock.
    int SnailRow = 0;
    int SnailCol = 0;
    int SnailFacing = 0;
    bool WalkEnabled = false;
    int StepInterval = 300;
    std::uint32_t NextStepTime = 0;
    std::vector<int> PathRows;
    std::vector<int> PathCols;
    int PathPos = 0;
    int TargetRow = 0;
    int TargetCol = 0;
    bool PathFound = false;
    bool ProverbJustCompleted = false;
    int CompletedCount = 0;
    std::uint32_t BoardEndTime = 0;
    int SnailFrame = 0;
    int SnailFrameTicks = 0;

    // Text lines on screen.
    std::array<std::u16string, 2> CollectedLine;
    std::array<int, 2> CollectedLineX{};
    std::array<int, 2> CollectedLineY{};
    std::u16string ShownWrittenForm;
    std::array<std::u16string, 3> WrittenFormLine;

    int PathLength() const { return static_cast<int>(PathRows.size()); }
};

} // namespace mironea::play
