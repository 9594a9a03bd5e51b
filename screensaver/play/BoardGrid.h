// Cells of the 9 x 9 board and their four neighbours.
#pragma once

#include <array>

namespace mironea::play {

constexpr int GridSize = 9;
constexpr int CellCount = GridSize * GridSize;

// One cell: row 0 at the top, column 0 at the left.
struct Cell {
    int Row = 0;
    int Col = 0;

    bool operator==(const Cell&) const = default;
};

// A table with one element per cell, indexed [row][column].
template <typename T> using Grid = std::array<std::array<T, GridSize>, GridSize>;

template <typename T> T& At(Grid<T>& grid, Cell cell)
{
    return grid[cell.Row][cell.Col];
}

template <typename T> const T& At(const Grid<T>& grid, Cell cell)
{
    return grid[cell.Row][cell.Col];
}

// Up, down, left, right: the order in which neighbours are tried.
constexpr std::array<Cell, 4> NeighbourSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

constexpr Cell Neighbour(Cell cell, Cell step)
{
    return {cell.Row + step.Row, cell.Col + step.Col};
}

constexpr bool InsideBoard(Cell cell)
{
    return cell.Row >= 0 && cell.Row < GridSize && cell.Col >= 0 && cell.Col < GridSize;
}

constexpr int CellIndex(Cell cell)
{
    return cell.Row * GridSize + cell.Col;
}

constexpr Cell CellAt(int index)
{
    return {index / GridSize, index % GridSize};
}

} // namespace mironea::play
