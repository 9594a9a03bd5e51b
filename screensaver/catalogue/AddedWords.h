// Reads the proverbs that the user adds in a text file of their own.
#pragma once

#include "screensaver/catalogue/ProverbEntry.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace mironea::catalogue {

inline constexpr const char* AddedWordsFileName = "追加する言葉.txt";

// 17 header lines, then groups of three lines: written form, reading, speech text. A group
// with a blank written form or reading, or a written form longer than 60 characters, is skipped;
// an incomplete last group is ignored. A missing or unreadable file gives no entries; so does a
// file larger than MaxAddedWordsFileBytes, which is said on standard error.
std::vector<ProverbEntry> LoadAddedWords(const std::filesystem::path& file);

// About ten thousand proverbs. Larger files are not read, which keeps the memory of start-up small.
inline constexpr std::size_t MaxAddedWordsFileBytes = 1024 * 1024;

// The same for the file's bytes, in UTF-8 or Shift-JIS; a NUL ends the text.
std::vector<ProverbEntry> ParseAddedWords(std::string_view fileBytes);

} // namespace mironea::catalogue
