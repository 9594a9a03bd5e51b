// The proverbs a board can draw from: 166 built-in entries, then the user's added ones.
#include "screensaver/catalogue/Catalogue.h"

#include "platform/text/Characters.h"

#include <cassert>

namespace mironea::catalogue {

// The table is indexed by proverb number, so its size is FirstAddedNumber plus the added count.
// For example, 2 added entries give 169 slots, with the added entries at 167 and 168 and slot 0
// left unused.
Catalogue::Catalogue(std::vector<ProverbEntry> builtin, std::vector<ProverbEntry> added)
    : builtin_(std::move(builtin))
    , added_(std::move(added))
    , readingLengths_(FirstAddedNumber + added_.size(), 0)
{
    for (std::size_t i = 0; i < builtin_.size(); ++i)
        readingLengths_.at(1 + i) = static_cast<int>(text::CountCharacters(builtin_[i].Reading));
    for (std::size_t i = 0; i < added_.size(); ++i)
        readingLengths_[FirstAddedNumber + i] = static_cast<int>(text::CountCharacters(added_[i].Reading));
}

const ProverbEntry& Catalogue::Entry(int number) const
{
    // A number past the last added entry makes at() throw std::out_of_range.
    if (number >= FirstAddedNumber)
        return added_.at(number - FirstAddedNumber);
    assert(number >= 1);
    return builtin_.at(number - 1);
}

std::vector<std::u16string> Catalogue::ReadingCharacters(int number) const
{
    return text::SplitCharacters(Entry(number).Reading);
}

int Catalogue::ReadingLength(int number) const
{
    // The lengths are counted once in the constructor. at() throws for any number beyond the
    // table.
    return readingLengths_.at(number);
}

} // namespace mironea::catalogue
