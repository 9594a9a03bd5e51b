// The seed added-words file holds the header and complete, new, speakable entries.
#include "platform/speech/Notation.h"
#include "platform/text/Utf.h"
#include "screensaver/catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The header's line count; entries start on the line after it, in groups of three: text, reading,
// speech text.
constexpr std::size_t HeaderLines = 17;

std::vector<std::u16string> SeedLines()
{
    // A missing file yields no bytes and no lines, so the header test fails on its size check
    // while the entry test loops over nothing.
    std::ifstream in(std::string(MIRONEA_ASSET_DATA_DIR) + "/追加する言葉.txt", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(mironea::text::IsValidUtf8(bytes));
    std::vector<std::u16string> lines;
    std::string line;
    // Splits on '\n' and drops every '\r', so CRLF and LF files give the same lines; a blank line
    // stays as an empty entry.
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(mironea::text::Utf8ToUtf16(line));
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // A last line without a closing newline still counts.
    if (!line.empty())
        lines.push_back(mironea::text::Utf8ToUtf16(line));
    return lines;
}

bool IsHiragana(const std::u16string& text)
{
    // Accepts only the hiragana block from ぁ to ゖ, so a long-vowel mark, a space or katakana makes
    // the reading fail; empty text fails too.
    for (char16_t c : text)
        if (c < u'ぁ' || c > u'ゖ')
            return false;
    return !text.empty();
}

TEST(SeedWords, HeaderThenCompleteGroupsOfThree)
{
    const std::vector<std::u16string> lines = SeedLines();
    ASSERT_GT(lines.size(), HeaderLines);
    EXPECT_EQ((lines.size() - HeaderLines) % 3, 0u) << "an incomplete group would be dropped";
    // Stops before a trailing group of fewer than three lines, which the modulo check above
    // reports instead.
    for (std::size_t i = HeaderLines; i + 2 < lines.size(); i += 3) {
        EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
        EXPECT_LE(lines[i].size(), 60u) << "line " << i + 1;
        EXPECT_TRUE(IsHiragana(lines[i + 1])) << "reading on line " << i + 2;
    }
}

TEST(SeedWords, EntriesAreNotBuiltInAndTheirSpeechSaysTheWholeReading)
{
    const std::vector<std::u16string> lines = SeedLines();
    const std::vector<mironea::catalogue::ProverbEntry> builtin = mironea::catalogue::BuiltinProverbs();
    for (std::size_t i = HeaderLines; i + 2 < lines.size(); i += 3) {
        const std::u16string& reading = lines[i + 1];
        for (const mironea::catalogue::ProverbEntry& entry : builtin)
            EXPECT_NE(entry.Reading, reading) << "line " << i + 2 << " repeats a built-in proverb";
        using mironea::speech::ParseNotation;
        const mironea::speech::Utterance speech = ParseNotation(lines[i + 2]);
        // The speech text may regroup the reading into phrases but must keep its mora count; at
        // least two phrases means at least one break.
        EXPECT_EQ(speech.MoraCount(), ParseNotation(reading).MoraCount()) << "speech text on line " << i + 3;
        EXPECT_GE(speech.PhraseCount(), 2) << "speech text on line " << i + 3 << " has no phrase breaks";
    }
}

} // namespace
