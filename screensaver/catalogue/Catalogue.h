// The proverbs a board can draw from: 166 built-in entries, then the user's added ones.
#pragma once

#include "screensaver/catalogue/ProverbEntry.h"

#include <string>
#include <vector>

namespace mironea::catalogue {

// The built-in entries, proverb numbers 1 to 166 in order.
std::vector<ProverbEntry> BuiltinProverbs();

class Catalogue {
public:
    static constexpr int BuiltinCount = 166;
    static constexpr int FirstAddedNumber = 167;

    Catalogue(std::vector<ProverbEntry> builtin, std::vector<ProverbEntry> added);

    int AddedCount() const { return static_cast<int>(added_.size()); }
    // Proverb number 1..166 names a built-in entry, 167 + i added entry i.
    const ProverbEntry& Entry(int number) const;
    // The reading's user-perceived characters: one board cell each.
    std::vector<std::u16string> ReadingCharacters(int number) const;
    int ReadingLength(int number) const;

private:
    std::vector<ProverbEntry> builtin_;
    std::vector<ProverbEntry> added_;
    std::vector<int> readingLengths_; // by proverb number; index 0 unused
};

} // namespace mironea::catalogue
