// Catalogues for the game's tests: the built-in proverbs plus added entries of a chosen shape.
#include "tests/play/support/TestCatalogue.h"

namespace mironea::play::testing {

catalogue::Catalogue TestCatalogue(std::vector<catalogue::ProverbEntry> added)
{
    return catalogue::Catalogue(catalogue::BuiltinProverbs(), std::move(added));
}

catalogue::ProverbEntry AddedEntry(int length, char16_t first)
{
    std::u16string reading;
    for (int i = 0; i < length; ++i)
        reading += static_cast<char16_t>(first + i % 40);
    return {reading, u"追" + reading, reading};
}

} // namespace mironea::play::testing
