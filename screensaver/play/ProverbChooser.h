// Draws the proverbs of a board from the catalogue and keeps the used flags.
#pragma once

#include "screensaver/catalogue/Catalogue.h"
#include "screensaver/common/Random.h"
#include "screensaver/play/GameState.h"

#include <vector>

namespace mironea::play {

class ProverbChooser {
public:
    ProverbChooser(GameState& state, const catalogue::Catalogue& catalogue, common::Random& random);

    // Begins a board: clears the used flags once few unused proverbs remain.
    void ResetUsedFlags();
    // Fills BoardProverbs and BoardProverbCount after ResetUsedFlags; returns the characters
    // of their readings.
    int ChooseProverbs();

private:
    enum class Pool { Added, Builtin, All };

    int DrawProverb(int sum);
    Pool PoolForNextSlot() const;
    int DrawFrom(Pool pool);
    bool IsCandidate(int number, int sum) const;
    bool PoolHasCandidate(Pool pool, int sum) const;
    void ReleasePool(Pool pool);
    bool BoardCanBeFilled(int number, int sum) const;

    bool IsUsed(int number) const;
    void SetUsed(int number, bool used);
    bool OnBoard(int number) const;
    int ReadingLength(int number) const;
    int FirstNumber(Pool pool) const;
    int LastNumber(Pool pool) const;
    bool PreferAddedActive() const;

    GameState& state_;
    const catalogue::Catalogue& catalogue_;
    common::Random& random_;
    std::vector<int> longestFirst_; // every proverb number, longest reading first
    bool catalogueFillsBoard_ = false;
};

} // namespace mironea::play
