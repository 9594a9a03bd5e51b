// The document's worked examples: every built-in speech text is shown as the parser reads it.
#include "assets/notation/WorkedExample.h"
#include "platform/text/Utf.h"
#include "screensaver/catalogue/Catalogue.h"

#include <gtest/gtest.h>

namespace {

using mironea::notation::WorkedExample;

mironea::catalogue::ProverbEntry WithSpeech(const char* speechText)
{
    return {u"よみ", u"表記", mironea::text::Utf8ToUtf16(speechText)};
}

std::string PitchOf(const char* speechText)
{
    const auto row = WorkedExample(1, WithSpeech(speechText), "");
    if (!row)
        return "(not shown)";
    const auto start = row->find("<p class=\"pitch\">") + 17;
    return row->substr(start, row->find("</p>", start) - start);
}

TEST(WorkedExampleTest, EveryBuiltinSpeechTextCanBeShown)
{
    const auto proverbs = mironea::catalogue::BuiltinProverbs();
    for (std::size_t i = 0; i < proverbs.size(); ++i)
        EXPECT_TRUE(WorkedExample(static_cast<int>(i) + 1, proverbs[i], "").has_value()) << "proverb " << i + 1;
}

// High moras carry the overline; the first mora is low unless the accent falls on it.
TEST(WorkedExampleTest, PitchFollowsTheAccentMarks)
{
    const std::string h = "<span class=\"high\">";
    const std::string e = "</span>";
    const std::string bar = "<span class=\"break\">｜</span>";
    struct Case {
        const char* Speech;
        std::string Pitch;
    };
    const Case cases[] = {
        {"おに'に/かな'ぼー", "お" + h + "に" + e + "に" + bar + "か" + h + "な" + e + "ぼー"},
        {"ふよ'ーじょー", "ふ" + h + "よ" + e + "ーじょー"},
        {"さ'るも", h + "さ" + e + "るも"},
        {"たなから", "た" + h + "な" + e + h + "か" + e + h + "ら" + e},
        {"いしゃの", "い" + h + "しゃ" + e + h + "の" + e},
        {"たび'わ、よ'わ", "た" + h + "び" + e + "わ、" + h + "よ" + e + "わ"},
        {"か'べ。み'み", h + "か" + e + "べ。" + h + "み" + e + "み"},
        {"ほんと'?", "ほ" + h + "ん" + e + h + "と" + e + "？、"},
        {"ーんー山A", "ん"}, // no vowel to hold, kanji and Latin skipped
        {"か/ーき", "か" + bar + "き"}, // nor at the start of a phrase
        {"しょうじ", "しょ" + h + "<span class=\"long\">う</span>" + e + h + "じ" + e}, // read as a long vowel
        {"おも+う", "お" + h + "も" + e + h + "う" + e}, // kept apart
        {"<&>", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PitchOf(c.Speech), c.Pitch) << c.Speech;
}

TEST(WorkedExampleTest, TextIsEscaped)
{
    const auto row = WorkedExample(7, {u"よみ", u"a<b&c", u"か"}, "note");
    ASSERT_TRUE(row);
    EXPECT_NE(row->find("a&lt;b&amp;c"), std::string::npos);
    EXPECT_EQ(row->find("a<b"), std::string::npos);
}

} // namespace
