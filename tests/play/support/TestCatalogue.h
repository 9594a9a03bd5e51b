// Catalogues for the game's tests: the built-in proverbs plus added entries of a chosen shape.
#pragma once

#include "screensaver/catalogue/Catalogue.h"

#include <string>
#include <vector>

namespace mironea::play::testing {

// A catalogue of the built-in proverbs and the given added entries.
catalogue::Catalogue TestCatalogue(std::vector<catalogue::ProverbEntry> added = {});
// An added entry whose reading is `length` hiragana; written form and speech text are derived.
catalogue::ProverbEntry AddedEntry(int length, char16_t first = u'あ');

} // namespace mironea::play::testing
