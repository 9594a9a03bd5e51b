// Cutting text into user-perceived characters.
#include "platform/text/Characters.h"

#include <gtest/gtest.h>

namespace mironea::text {
namespace {

using Cut = std::vector<std::u16string>;

TEST(CharactersTest, ACharacterIsACodePointWithItsMarksOrOneEmoji)
{
    const std::pair<std::u16string, Cut> cases[] = {
        {u"", {}}, // no characters
        {u"さるも", {u"さ", u"る", u"も"}}, // kana
        {u"か\u3099き", {u"か\u3099", u"き"}}, // combining voiced sound mark
        {u"e\u0301\u0323x", {u"e\u0301\u0323", u"x"}}, // two combining marks
        {u"\u3099あ", {u"\u3099", u"あ"}}, // a mark with nothing before it stands alone
        {u"𠮷や", {u"𠮷", u"や"}}, // outside the BMP: two UTF-16 units
        {u"😀ね", {u"😀", u"ね"}}, // an emoji
        {u"👍🏽", {u"👍🏽"}}, // with a skin tone
        {u"👨‍👩‍👧", {u"👨‍👩‍👧"}}, // joined by zero-width joiners
        {u"🇯🇵🇫🇷", {u"🇯🇵", u"🇫🇷"}}, // flags
        {u"葛\U000E0100", {u"葛\U000E0100"}}, // an ideographic variation selector
    };
    for (const auto& [text, cut] : cases) {
        EXPECT_EQ(SplitCharacters(text), cut) << cut.size() << " characters expected";
        EXPECT_EQ(CountCharacters(text), cut.size());
    }
}

TEST(CharactersTest, FirstCharactersNeverCutsACharacter)
{
    const std::u16string text = u"あ😀か\u3099い";
    EXPECT_EQ(FirstCharacters(text, 0), u"");
    EXPECT_EQ(FirstCharacters(text, 2), u"あ😀");
    EXPECT_EQ(FirstCharacters(text, 3), u"あ😀か\u3099");
    EXPECT_EQ(FirstCharacters(text, 4), text);
    EXPECT_EQ(FirstCharacters(text, 40), text);
}

} // namespace
} // namespace mironea::text
