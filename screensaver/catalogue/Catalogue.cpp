#include "screensaver/catalogue/Catalogue.h"

#include <cassert>

namespace mironea {

Catalogue::Catalogue(std::vector<ProverbEntry> builtin, std::vector<ProverbEntry> added)
    : builtin_(std::move(builtin))
    , added_(std::move(added))
{
}

const ProverbEntry& Catalogue::Entry(int number) const
{
    if (number >= FirstAddedNumber)
        return added_.at(number - FirstAddedNumber);
    assert(number >= 1);
    return builtin_.at(number - 1);
}

} // namespace mironea
