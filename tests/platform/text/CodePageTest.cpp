// Decoding file bytes to UTF-8, and the UTF-8 / UTF-16 conversions.
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace mironea::text {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string expected;
};

// Makes GoogleTest print a case by its name instead of its raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecodeToUtf8Test : public testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeToUtf8Test, Decodes)
{
    EXPECT_EQ(DecodeToUtf8(GetParam().bytes), GetParam().expected);
}

// The lambda turns each case's name into the test's suffix. The cases cover plain UTF-8, a BOM,
// Shift JIS and CP932, and replacement of bytes that cannot be decoded.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeToUtf8Test,
    testing::Values(DecodeCase{"Ascii", "Value=3", "Value=3"},
        DecodeCase{"Utf8KeptAsIs", "猿も木から落ちる", "猿も木から落ちる"},
        DecodeCase{"BomSkipped",
            "\xEF\xBB\xBF"
            "あい",
            "あい"},
        DecodeCase{"BomOnly", "\xEF\xBB\xBF", ""}, DecodeCase{"ShiftJis", "\x82\xA0\x82\xA2", "あい"},
        // 0x5C is the second byte of 表; it must not turn into a backslash.
        DecodeCase{"ShiftJisTrailByteLikeBackslash", "C:\\\x95\x5C", "C:\\表"},
        DecodeCase{"HalfWidthKatakana", "\xB1\xB2", "ｱｲ"},
        // Overlong UTF-8 is not UTF-8; as CP932 the bytes are half-width katakana.
        DecodeCase{"OverlongIsNotUtf8", "\xC0\xAF", "ﾀｯ"},
        DecodeCase{"UndefinedByteReplaced", "a\x80z", "a\xEF\xBF\xBDz"},
        DecodeCase{"CutLeadByteReplaced", "\x82\xA0\x82", "あ\xEF\xBF\xBD"},
        DecodeCase{"NulKept", std::string("a\0\x82\xA0", 4), std::string("a\0あ", 5)}),
    [](const auto& param) { return std::string(param.param.name); });

struct UtfCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const UtfCase& c, std::ostream* os)
{
    *os << c.name;
}

class UtfRoundTripTest : public testing::TestWithParam<UtfCase> { };

// Each case is converted in both directions, so on valid input the two conversions invert each
// other.
TEST_P(UtfRoundTripTest, ConvertsBothWays)
{
    EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(Utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

TEST(UtfTest, CodePointsOfUtf8)
{
    EXPECT_EQ(Utf8ToUtf32("a猫𠮷"), U"a猫𠮷");
    // A truncated three-byte sequence gives one U+FFFD for each of its two bytes.
    EXPECT_EQ(Utf8ToUtf32("a\xE3\x81"), U"a\uFFFD\uFFFD");
}

INSTANTIATE_TEST_SUITE_P(Cases, UtfRoundTripTest,
    testing::Values(UtfCase{"Empty", "", u""}, UtfCase{"Ascii", "abc", u"abc"}, UtfCase{"TwoBytes", "é", u"é"},
        UtfCase{"ThreeBytes", "猫　", u"猫　"}, UtfCase{"SurrogatePair", "𠮷", u"𠮷"}),
    [](const auto& param) { return std::string(param.param.name); });

// Malformed UTF-8 gives one U+FFFD per offending byte. On the UTF-16 side, each lone or
// out-of-order surrogate becomes one encoded U+FFFD.
TEST(UtfTest, MalformedInputBecomesReplacementCharacters)
{
    EXPECT_EQ(Utf8ToUtf16("a\xE3\x81"), u"a\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // an encoded surrogate
    EXPECT_EQ(Utf8ToUtf16("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD"); // above U+10FFFF
    EXPECT_EQ(Utf16ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Utf16ToUtf8(u"\xDC00\xD800"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
} // namespace mironea::text
