// Board setup: proverbs, the cut of the last one, the scattering of the characters, the snail.
#include "screensaver/play/BoardSetup.h"

#include "screensaver/play/TextLines.h"

namespace mironea::play {

BoardSetup::BoardSetup(GameState& state, const BoardLayout& layout, const catalogue::Catalogue& catalogue,
    common::Random& random, PlayHost host)
    : state_(state)
    , layout_(layout)
    , catalogue_(catalogue)
    , random_(random)
    , host_(host)
    , chooser_(state, catalogue, random)
{
}

void BoardSetup::SetupBoard()
{
    chooser_.ResetUsedFlags();
    ChoosePickDirection();
    ResetCells();

    const int sum = chooser_.ChooseProverbs();
    std::array<CellTexts, MaxBoardProverbs> placedTexts;
    for (int slot = 0; slot < state_.BoardProverbCount; ++slot)
        placedTexts[slot] = catalogue_.ReadingCharacters(state_.BoardProverbs[slot]);
    CutLastProverb(sum, placedTexts);
    LayoutCollectedLines(state_, host_.Text);
    host_.Window.ProcessMessages();

    PlaceProverbs(placedTexts);
    PutSnailOnEmptyCell();
    state_.WalkEnabled = true;
    PrepareBoardSpeech();
    host_.Sounds.RestartSound(Sound::BoardStart);
}

void BoardSetup::ChoosePickDirection()
{
    switch (state_.KaitoMode) {
    case PickupOrder::FromStart:
        state_.PickDirection = PickFrom::Start;
        break;
    case PickupOrder::FromEnd:
        state_.PickDirection = PickFrom::End;
        break;
    case PickupOrder::Both:
        state_.PickDirection = random_.Next(2) == 0 ? PickFrom::Start : PickFrom::End;
        break;
    }
}

// Also empties every cell, so that a board left unfinished cannot leave too few free cells.
void BoardSetup::ResetCells()
{
    for (int index = 0; index < CellCount; ++index) {
        const Cell cell = CellAt(index);
        At(state_.Board, cell) = TMap{};
        TFlight& flight = At(state_.Flights, cell);
        flight = TFlight{};
        const Point home = layout_.CharacterHome(cell);
        flight.CurX = flight.StartX = home.X;
        flight.CurY = flight.StartY = home.Y;
    }
}

// The characters beyond 80 count as already collected: they start the first collected line.
void BoardSetup::CutLastProverb(int sum, std::array<CellTexts, MaxBoardProverbs>& placedTexts)
{
    state_.Collected.clear();
    if (sum <= BoardCharacters)
        return;
    const std::size_t cut = sum - BoardCharacters;
    CellTexts& text = placedTexts[state_.BoardProverbCount - 1];
    const auto collected = state_.PickDirection == PickFrom::Start ? text.begin() : text.end() - cut;
    for (auto ch = collected; ch != collected + cut; ++ch)
        state_.Collected += *ch;
    text.erase(collected, collected + cut);
}

// The character picked last is placed first, so that every pick finds the board as it was right
// after that character's placement, when its cell touched the one empty region.
void BoardSetup::PlaceProverbs(const std::array<CellTexts, MaxBoardProverbs>& placedTexts)
{
    const bool fromStart = state_.PickDirection == PickFrom::Start;
    for (int slot = 0; slot < state_.BoardProverbCount; ++slot) {
        const CellTexts& text = placedTexts[slot];
        const int length = static_cast<int>(text.size());
        if (fromStart) {
            for (int pos = length; pos >= 1; --pos)
                PlaceChar(text, slot, pos);
        } else {
            for (int pos = 1; pos <= length; ++pos)
                PlaceChar(text, slot, pos);
        }
    }
    const int lastLength = static_cast<int>(placedTexts[state_.BoardProverbCount - 1].size());
    state_.FirstPickPos = fromStart ? 1 : lastLength;
}

void BoardSetup::PlaceChar(const CellTexts& text, int slot, int pos)
{
    Cell placed;
    for (;;) {
        placed.Row = random_.Next(GridSize);
        placed.Col = random_.Next(GridSize);
        TMap& cell = At(state_.Board, placed);
        if (!cell.Empty())
            continue;
        cell.Ch = text[pos - 1];
        if (PlacementAccepted(placed))
            break;
        cell.Ch.clear();
    }
    TMap& cell = At(state_.Board, placed);
    cell.Slot = slot;
    cell.Pos = pos;
    const int pickedLast = state_.PickDirection == PickFrom::Start ? static_cast<int>(text.size()) : 1;
    cell.IsLast = pos == pickedLast;
    host_.Text.RenderCellText(CellIndex(placed), cell.Ch);
}

// The new character must touch the empty cells, and they must stay one region. The empty cells
// were one region before, so when the cell's empty neighbours stay joined through the eight cells
// around it, the region cannot split and the flood fill is skipped.
bool BoardSetup::PlacementAccepted(Cell cell) const
{
    for (const Cell step : NeighbourSteps) {
        const Cell test = Neighbour(cell, step);
        if (InsideBoard(test) && At(state_.Board, test).Empty())
            return EmptyNeighboursJoinAround(cell) || EmptyCellsConnected(test);
    }
    return false;
}

// Walks the ring of eight cells around `cell` and counts the runs of empty cells that hold a
// direct neighbour; corners join the two neighbours beside them.
bool BoardSetup::EmptyNeighboursJoinAround(Cell cell) const
{
    static constexpr std::array<Cell, 8> Ring{{{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
    const auto emptyAt = [&](int i) {
        const Cell around = Neighbour(cell, Ring[i]);
        return InsideBoard(around) && At(state_.Board, around).Empty();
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

// One flood fill from `from` through empty cells, counting what it reaches.
bool BoardSetup::EmptyCellsConnected(Cell from) const
{
    int emptyCells = 0;
    for (const auto& boardRow : state_.Board) {
        for (const TMap& cell : boardRow)
            emptyCells += cell.Empty() ? 1 : 0;
    }
    std::array<bool, CellCount> reached{};
    std::array<Cell, CellCount> pending;
    int pendingCount = 0;
    reached[CellIndex(from)] = true;
    pending[pendingCount++] = from;
    int reachedCount = 1;
    while (pendingCount > 0) {
        const Cell here = pending[--pendingCount];
        for (const Cell step : NeighbourSteps) {
            const Cell next = Neighbour(here, step);
            if (!InsideBoard(next) || reached[CellIndex(next)] || !At(state_.Board, next).Empty())
                continue;
            reached[CellIndex(next)] = true;
            pending[pendingCount++] = next;
            ++reachedCount;
        }
    }
    return reachedCount == emptyCells;
}

void BoardSetup::PutSnailOnEmptyCell()
{
    for (int index = 0; index < CellCount; ++index) {
        TMap& cell = At(state_.Board, CellAt(index));
        if (cell.Empty()) {
            state_.SnailCell = CellAt(index);
            cell.Slot = -1;
            return;
        }
    }
}

void BoardSetup::PrepareBoardSpeech()
{
    std::vector<catalogue::ProverbEntry> spoken;
    for (int slot = 0; slot < state_.BoardProverbCount; ++slot) {
        const catalogue::ProverbEntry& entry = catalogue_.Entry(state_.BoardProverbs[slot]);
        if (!entry.SpeechText.empty())
            spoken.push_back(entry);
    }
    host_.Speech.PrepareSpeech(spoken);
}

} // namespace mironea::play
