// Board setup: proverbs, the cut of the last one, the scattering of the characters, the snail.
#include "screensaver/play/BoardGrid.h"
#include "screensaver/play/Game.h"

namespace mironea::play {

namespace {

constexpr int BoardCharacters = CellCount - 1;
constexpr int BoardTop = 70;
constexpr int CharOffsetX = 17;
constexpr int CharOffsetY = 10;

} // namespace

void Game::SetupBoard()
{
    chooser_.ResetUsedFlags();
    if (state_.KaitoMode == 0 || state_.KaitoMode == 1)
        state_.PickDirection = state_.KaitoMode;
    else if (state_.KaitoMode == 2)
        state_.PickDirection = random_.Next(2);
    SetupGeometry();

    const int sum = chooser_.ChooseProverbs();
    std::array<CellTexts, MaxBoardProverbs> placedTexts;
    for (int slot = 0; slot < state_.BoardProverbCount; ++slot)
        placedTexts[slot] = catalogue_.ReadingCharacters(state_.BoardProverbs[slot]);
    CutLastProverb(sum, placedTexts);
    LayoutCollectedLines();
    host_.Window.ProcessMessages();

    PlaceProverbs(placedTexts);
    PutSnailOnEmptyCell();
    state_.WalkEnabled = true;
    PrepareBoardSpeech();
    host_.Sounds.RestartSound(Sound::BoardStart);
}

// Also empties every cell, so that a board left unfinished cannot leave too few free cells.
void Game::SetupGeometry()
{
    const int left = (state_.SceneWidth - GridSize * state_.LeafWidth) / 2;
    for (int row = 0; row < GridSize; ++row) {
        for (int col = 0; col < GridSize; ++col) {
            TMap& cell = state_.Board[row][col];
            cell = TMap{};
            cell.X = left + col * state_.LeafWidth;
            cell.Y = row * state_.LeafHeight + BoardTop;
            TFlight& flight = state_.Flights[row][col];
            flight = TFlight{};
            flight.CurX = flight.StartX = cell.X + CharOffsetX;
            flight.CurY = flight.StartY = cell.Y + CharOffsetY;
        }
    }
}

// The characters beyond 80 count as already collected: they start the first collected line.
void Game::CutLastProverb(int sum, std::array<CellTexts, MaxBoardProverbs>& placedTexts)
{
    state_.Collected.clear();
    if (sum <= BoardCharacters)
        return;
    const std::size_t cut = sum - BoardCharacters;
    CellTexts& text = placedTexts[state_.BoardProverbCount - 1];
    const auto collected = state_.PickDirection == 0 ? text.begin() : text.end() - cut;
    for (auto ch = collected; ch != collected + cut; ++ch)
        state_.Collected += *ch;
    text.erase(collected, collected + cut);
}

// The character picked last is placed first, so that every pick finds the board as it was right
// after that character's placement, when its cell touched the one empty region.
void Game::PlaceProverbs(const std::array<CellTexts, MaxBoardProverbs>& placedTexts)
{
    for (int slot = 0; slot < state_.BoardProverbCount; ++slot) {
        const CellTexts& text = placedTexts[slot];
        const int length = static_cast<int>(text.size());
        if (state_.PickDirection == 0) {
            for (int pos = length; pos >= 1; --pos)
                PlaceChar(text, slot, pos);
        } else {
            for (int pos = 1; pos <= length; ++pos)
                PlaceChar(text, slot, pos);
        }
    }
    const int lastLength = static_cast<int>(placedTexts[state_.BoardProverbCount - 1].size());
    state_.FirstPickPos = state_.PickDirection == 0 ? 1 : lastLength;
}

void Game::PlaceChar(const CellTexts& text, int slot, int pos)
{
    int row = 0;
    int col = 0;
    for (;;) {
        row = random_.Next(GridSize);
        col = random_.Next(GridSize);
        TMap& cell = state_.Board[row][col];
        if (!cell.Empty())
            continue;
        cell.Ch = text[pos - 1];
        if (PlacementAccepted(row, col))
            break;
        cell.Ch.clear();
    }
    TMap& cell = state_.Board[row][col];
    cell.Slot = slot;
    cell.Pos = pos;
    const int pickedLast = state_.PickDirection == 0 ? static_cast<int>(text.size()) : 1;
    cell.IsLast = pos == pickedLast;
    host_.Text.RenderCellText(CellIndex(row, col), cell.Ch);
}

// The new character must touch the empty cells, and they must stay one region. The empty cells
// were one region before, so when the cell's empty neighbours stay joined through the eight cells
// around it, the region cannot split and the flood fill is skipped.
bool Game::PlacementAccepted(int row, int col)
{
    for (const CellStep step : NeighbourSteps) {
        const int testRow = row + step.Row;
        const int testCol = col + step.Col;
        if (InsideBoard(testRow, testCol) && state_.Board[testRow][testCol].Empty())
            return EmptyNeighboursJoinAround(row, col) || EmptyCellsConnected(testRow, testCol);
    }
    return false;
}

// Walks the ring of eight cells around (row, col) and counts the runs of empty cells that hold a
// direct neighbour; corners join the two neighbours beside them.
bool Game::EmptyNeighboursJoinAround(int row, int col) const
{
    static constexpr std::array<CellStep, 8> Ring{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
    const auto emptyAt = [&](int i) {
        const int r = row + Ring[i].Row;
        const int c = col + Ring[i].Col;
        return InsideBoard(r, c) && state_.Board[r][c].Empty();
    };
    int start = 0;
    while (start < 8 && emptyAt(start))
        ++start;
    if (start == 8)
        return true;
    int runs = 0;
    bool runHasNeighbour = false;
    for (int k = 1; k <= 8; ++k) {
        const int i = (start + k) % 8;
        if (emptyAt(i)) {
            runHasNeighbour = runHasNeighbour || i % 2 == 0;
        } else {
            runs += runHasNeighbour ? 1 : 0;
            runHasNeighbour = false;
        }
    }
    return runs <= 1;
}

// One flood fill from (row, col) through empty cells, counting what it reaches.
bool Game::EmptyCellsConnected(int row, int col) const
{
    int emptyCells = 0;
    for (const auto& boardRow : state_.Board) {
        for (const TMap& cell : boardRow)
            emptyCells += cell.Empty() ? 1 : 0;
    }
    std::array<bool, CellCount> reached{};
    std::array<CellStep, CellCount> pending;
    int pendingCount = 0;
    reached[CellIndex(row, col)] = true;
    pending[pendingCount++] = {row, col};
    int reachedCount = 1;
    while (pendingCount > 0) {
        const CellStep here = pending[--pendingCount];
        for (const CellStep step : NeighbourSteps) {
            const int nextRow = here.Row + step.Row;
            const int nextCol = here.Col + step.Col;
            if (!InsideBoard(nextRow, nextCol) || reached[CellIndex(nextRow, nextCol)]
                || !state_.Board[nextRow][nextCol].Empty())
                continue;
            reached[CellIndex(nextRow, nextCol)] = true;
            pending[pendingCount++] = {nextRow, nextCol};
            ++reachedCount;
        }
    }
    return reachedCount == emptyCells;
}

void Game::PutSnailOnEmptyCell()
{
    for (int row = 0; row < GridSize; ++row) {
        for (int col = 0; col < GridSize; ++col) {
            if (state_.Board[row][col].Empty()) {
                state_.SnailRow = row;
                state_.SnailCol = col;
                state_.Board[row][col].Slot = -1;
                return;
            }
        }
    }
}

void Game::PrepareBoardSpeech()
{
    std::vector<std::u16string> speechTexts;
    for (int slot = 0; slot < state_.BoardProverbCount; ++slot) {
        const std::u16string& speech = catalogue_.Entry(state_.BoardProverbs[slot]).SpeechText;
        if (!speech.empty())
            speechTexts.push_back(speech);
    }
    host_.Speech.PrepareSpeech(speechTexts);
}

} // namespace mironea::play
