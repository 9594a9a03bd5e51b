// Path planning: a depth-first walk through empty cells to the next character.
#include "screensaver/play/PathPlanner.h"

#include <cassert>

namespace mironea::play {

namespace {

// What the search has made of a cell.
enum class SearchMark { NotVisited, VisitedEmpty, VisitedCharacter };

class PathSearch {
public:
    PathSearch(const Grid<TMap>& board, Cell target, bool crossCharacters)
        : board_(board)
        , target_(target)
        , crossCharacters_(crossCharacters)
    {
        for (auto& row : Mark)
            row.fill(SearchMark::NotVisited);
    }

    // Returns whether the target was reached; Path then holds the walk.
    bool Run(Cell from)
    {
        Path.assign(1, from);
        At(Mark, from) = SearchMark::VisitedEmpty;
        SearchFrom(from);
        return PathFound;
    }

    std::vector<Cell> Path;
    bool PathFound = false;

private:
    void SearchFrom(Cell here)
    {
        if (PathFound || TakeStraightRun(here))
            return;
        const bool upFirst = here.Row >= target_.Row;
        const bool leftFirst = here.Col >= target_.Col;
        upFirst ? TryUp(here) : TryDown(here);
        leftFirst ? TryLeft(here) : TryRight(here);
        upFirst ? TryDown(here) : TryUp(here);
        leftFirst ? TryRight(here) : TryLeft(here);
    }

    // When the target's row or column is free up to the target, walk straight onto it.
    bool TakeStraightRun(Cell here)
    {
        const Cell step{Direction(here.Row, target_.Row), Direction(here.Col, target_.Col)};
        if (step.Row != 0 && step.Col != 0)
            return false;
        for (Cell cell = Neighbour(here, step); cell != target_; cell = Neighbour(cell, step)) {
            if (!Passable(cell))
                return false;
        }
        for (Cell cell = Neighbour(here, step);; cell = Neighbour(cell, step)) {
            Path.push_back(cell);
            if (cell == target_)
                break;
        }
        PathFound = true;
        return true;
    }

    static int Direction(int from, int to) { return from == to ? 0 : (to > from ? 1 : -1); }

    void TryUp(Cell here) { TryDirection(here, {-1, 0}); }
    void TryDown(Cell here) { TryDirection(here, {1, 0}); }
    void TryLeft(Cell here) { TryDirection(here, {0, -1}); }
    void TryRight(Cell here) { TryDirection(here, {0, 1}); }

    void TryDirection(Cell here, Cell step)
    {
        if (PathFound || !InsideBoard(Neighbour(here, step)))
            return;
        TruncatePathTo(here);
        StepInto(Neighbour(here, step));
    }

    // Drops the cells that an earlier, failed direction appended after `here`.
    void TruncatePathTo(Cell here)
    {
        for (std::size_t i = 0; i < Path.size(); ++i) {
            if (Path[i] == here) {
                Path.resize(i + 1);
                return;
            }
        }
    }

    void StepInto(Cell cell)
    {
        if (At(Mark, cell) != SearchMark::NotVisited)
            return;
        if (cell == target_) {
            At(Mark, cell) = SearchMark::VisitedCharacter;
            Path.push_back(cell);
            PathFound = true;
        } else if (Passable(cell)) {
            At(Mark, cell) = SearchMark::VisitedEmpty;
            Path.push_back(cell);
            SearchFrom(cell);
        } else {
            At(Mark, cell) = SearchMark::VisitedCharacter;
        }
    }

    bool Passable(Cell cell) const { return crossCharacters_ || At(board_, cell).Empty(); }

    const Grid<TMap>& board_;
    const Cell target_;
    const bool crossCharacters_; // the search may pass over characters (no path otherwise)
    Grid<SearchMark> Mark;
};

} // namespace

// A board built by SetupBoard always has a path. Should a search fail all the same, a second
// search may pass over characters: it always reaches the target, so the walk is a real chain of
// neighbours and the game cannot stall.
std::vector<Cell> PlanPath(const Grid<TMap>& board, Cell from, Cell target)
{
    PathSearch search(board, target, false);
    if (search.Run(from))
        return std::move(search.Path);
    assert(!"no path to the target");
    PathSearch acrossCharacters(board, target, true);
    acrossCharacters.Run(from);
    return std::move(acrossCharacters.Path);
}

} // namespace mironea::play
