// A game whose board the test lays out by hand, on the geometry of a real setup.
#pragma once

#include "tests/play/support/PlayFixture.h"

#include <string>
#include <vector>

namespace mironea::play::testing {

struct HandBoard : PlayFixture {
    explicit HandBoard(std::vector<catalogue::ProverbEntry> added = {});

    // Runs a setup for the geometry, then empties every cell.
    void Clear();
    // Puts `text` into the cells, one character each, as slot `slot` with Pos 1, 2, ...
    void Put(int slot, const std::u16string& text, const std::vector<Cell>& cells);
    void PutSnail(const Cell& cell);
    // Ticks until `done` holds or `limit` ticks have passed; returns whether it held.
    template <typename Condition> bool TickUntil(Condition done, int limit = 4000)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            RunTick(game, host);
        }
        return done();
    }
};

} // namespace mironea::play::testing
