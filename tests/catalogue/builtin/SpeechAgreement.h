// Test helper: does a speech text say what its reading spells, up to the notation's spellings?
#pragma once

#include <string>
#include <string_view>

namespace mironea::test {

// For failure messages; the catalogue holds no surrogate pairs.
std::string ToUtf8(std::u16string_view text);

// Empty when the speech text, stripped of its marks, matches the reading kana for kana;
// otherwise a short description of the first place where they part.
std::string SpeechDisagreement(const std::u16string& reading, const std::u16string& speech);

} // namespace mironea::test
