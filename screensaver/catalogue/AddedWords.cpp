// Reads the proverbs that the user adds in a text file of their own.
#include "screensaver/catalogue/AddedWords.h"

#include "platform/text/Characters.h"
#include "platform/text/CodePage.h"
#include "platform/text/FileBytes.h"
#include "platform/text/Lines.h"
#include "platform/text/Utf.h"

#include <iostream>

namespace mironea::catalogue {

namespace {

// The first 17 lines are skipped. Each entry then takes three lines: written form, reading and
// speech text.
constexpr std::size_t HeaderLines = 17;
constexpr std::size_t LinesPerEntry = 3;
constexpr std::size_t MaxWrittenFormLength = 60;

// Empty, or a single half-width or full-width blank.
bool IsBlank(const std::u16string& text)
{
    // Only these exact values count as blank; two spaces, for example, do not.
    return text.empty() || text == u" " || text == u"\u3000";
}

// The written form's length is counted with CountCharacters, not in UTF-16 code units.
bool IsValid(const ProverbEntry& entry)
{
    return !IsBlank(entry.WrittenForm) && !IsBlank(entry.Reading)
        && text::CountCharacters(entry.WrittenForm) <= MaxWrittenFormLength;
}

} // namespace

std::vector<ProverbEntry> LoadAddedWords(const std::filesystem::path& file)
{
    std::string refusal;
    // Asking for one byte over the limit is what lets the size check below tell an over-limit file
    // from one exactly at the limit.
    const auto bytes = text::ReadFileBytes(file, MaxAddedWordsFileBytes + 1, &refusal);
    // A refusal is reported whenever it is given, and the built-in proverbs are still used.
    if (!refusal.empty())
        std::cerr << "Mironea: " << refusal << " and is not read; the built-in proverbs play.\n";
    if (!bytes)
        return {};
    if (bytes->size() > MaxAddedWordsFileBytes) {
        std::cerr << "Mironea: \"" << file.string() << "\" is larger than 1 MB and is not read; "
                  << "the built-in proverbs play.\n";
        return {};
    }
    return ParseAddedWords(*bytes);
}

std::vector<ProverbEntry> ParseAddedWords(std::string_view fileBytes)
{
    // Cut before the encoding is decided, so that bytes after the end cannot change it.
    fileBytes = fileBytes.substr(0, fileBytes.find('\0'));
    const std::vector<std::string> lines = text::SplitLines(text::DecodeToUtf8(fileBytes));
    // Fewer than 20 lines cannot hold even one complete entry.
    if (lines.size() < HeaderLines + LinesPerEntry)
        return {};

    std::vector<ProverbEntry> entries;
    const std::size_t groupCount = (lines.size() - HeaderLines) / LinesPerEntry;
    for (std::size_t group = 0; group < groupCount; ++group) {
        const std::size_t first = HeaderLines + group * LinesPerEntry;
        ProverbEntry entry;
        entry.WrittenForm = text::Utf8ToUtf16(lines[first]);
        entry.Reading = text::Utf8ToUtf16(lines[first + 1]);
        entry.SpeechText = text::Utf8ToUtf16(lines[first + 2]);
        // A rejected group is skipped without a message, and the groups after it are still read.
        if (IsValid(entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace mironea::catalogue
