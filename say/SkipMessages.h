// Tells the user which characters of a speech text are not spoken, and why.
#pragma once

#include "platform/speech/Notation.h"

#include <string>
#include <vector>

namespace mironea::say {

// One line per skipped character, in Japanese, naming its place (counted from 1) and the fix.
std::vector<std::string> SkipMessages(const speech::Utterance& utterance);

} // namespace mironea::say
