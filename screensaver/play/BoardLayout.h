// Where the board's leaves, its characters at rest and the collected lines stand, in scene pixels.
// The scene measures it once at start-up from the leaf picture and the line writer and owns it
// (scene::SceneLayout); the game reads it to fly characters, the frame composer to draw.
#pragma once

#include "screensaver/play/BoardGrid.h"

#include <array>

namespace mironea::play {

struct Point {
    int X = 0;
    int Y = 0;
};

struct BoardLayout {
    Point BoardOrigin; // top-left corner of the leaf of cell (0, 0)
    int LeafWidth = 0;
    int LeafHeight = 0;
    Point CharacterOffset; // from a leaf's top-left corner to its character's
    std::array<int, 2> CollectedLineX{};
    std::array<int, 2> CollectedLineY{};

    // The top-left corner of the cell's leaf.
    Point Leaf(Cell cell) const
    {
        return {BoardOrigin.X + cell.Col * LeafWidth, BoardOrigin.Y + cell.Row * LeafHeight};
    }
    // Where the cell's character is drawn while it rests on its leaf.
    Point CharacterHome(Cell cell) const
    {
        const Point leaf = Leaf(cell);
        return {leaf.X + CharacterOffset.X, leaf.Y + CharacterOffset.Y};
    }
};

} // namespace mironea::play
