// Catalogues for the game's tests: built-in entries plus added entries of a chosen shape.
#pragma once

#include "screensaver/catalogue/Catalogue.h"

#include <string>
#include <vector>

namespace mironea::play::testing {

// 166 entries with real readings of 5 to 17 hiragana; entry 4 is "たまにきず".
std::vector<ProverbEntry> TestBuiltins();
// A catalogue of the test built-ins and the given added entries.
Catalogue TestCatalogue(std::vector<ProverbEntry> added = {});
// An added entry whose reading is `length` hiragana; written form and speech text are derived.
ProverbEntry AddedEntry(int length, char16_t first = u'あ');

} // namespace mironea::play::testing
