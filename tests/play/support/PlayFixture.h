// A game on the test catalogue, with a fake host and a generator of a fixed seed.
#pragma once

#include "screensaver/play/Game.h"
#include "tests/play/support/FakeHost.h"
#include "tests/play/support/TestCatalogue.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace mironea::play::testing {

struct PlayFixture {
    explicit PlayFixture(std::uint32_t seed, std::vector<catalogue::ProverbEntry> added = {})
        : catalogue(TestCatalogue(std::move(added)))
        , random(seed)
    {
    }
    PlayFixture(const PlayFixture&) = delete;
    PlayFixture& operator=(const PlayFixture&) = delete;

    GameState state;
    BoardLayout layout = MakeLayout();
    catalogue::Catalogue catalogue;
    common::Random random;
    FakeHost host{state};
    Game game{state, layout, catalogue, random, host.Adapters()};
};

} // namespace mironea::play::testing
