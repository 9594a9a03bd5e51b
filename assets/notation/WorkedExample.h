// One worked example of the notation document, made from a built-in proverb and read by the speech parser.
#pragma once

#include "screensaver/catalogue/ProverbEntry.h"

#include <optional>
#include <string>

namespace mironea::notation {

// One HTML table row: number, written form and reading; then the speech text, the pitch of every
// mora as the program reads the speech text, and the note (HTML). Nothing when the kana shown
// could not be matched with the parser's moras, so a document that would misstate the program is
// never made.
std::optional<std::string> WorkedExample(int number, const catalogue::ProverbEntry& entry, const std::string& note);

} // namespace mironea::notation
