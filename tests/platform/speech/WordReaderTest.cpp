// Reading written forms with MeCab: each word's pronunciation and the voice's codes for its class.
#include "platform/speech/WordReader.h"

#include <gtest/gtest.h>

namespace mironea::speech {
namespace {

// "pronunciation pos_type+form" for each word, blank-separated; "-" when nothing was read.
std::string Describe(const std::optional<std::vector<Word>>& words)
{
    if (!words)
        return "-";
    std::string text;
    for (const Word& word : *words) {
        std::string pronunciation;
        for (char16_t ch : word.Pronunciation) // katakana only: three bytes each in UTF-8
            pronunciation += {static_cast<char>(0xE0 | (ch >> 12)), static_cast<char>(0x80 | ((ch >> 6) & 0x3F)),
                static_cast<char>(0x80 | (ch & 0x3F))};
        text += (text.empty() ? "" : " ") + pronunciation + " " + word.PartOfSpeech + "_" + word.ConjugationType + "+"
            + word.ConjugationForm;
    }
    return text;
}

struct ReadCase {
    std::u16string writtenForm;
    std::string expected;
};

class WordReading : public testing::TestWithParam<ReadCase> {
protected:
    static WordReader& Reader()
    {
        static WordReader reader;
        return reader;
    }
};

TEST_P(WordReading, GivesPronunciationAndClass)
{
    if (!Reader().Loaded())
        GTEST_SKIP() << "no MeCab dictionary is installed";
    EXPECT_EQ(Describe(Reader().Read(GetParam().writtenForm)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Words, WordReading,
    testing::Values(ReadCase{u"障子に", "ショージ 02_xx+xx ニ 13_xx+xx"},
        ReadCase{u"小唄", "コウタ 02_xx+xx"},
        ReadCase{u"思うな", "オモウ 20_1+2 ナ 14_xx+xx"},
        ReadCase{u"積もれば", "ツモレ 20_1+4 バ 12_xx+xx"},
        // Punctuation and blanks are no words.
        ReadCase{u"旅は、 道", "タビ 03_xx+xx ワ 24_xx+xx ミチ 02_xx+xx"},
        // A word the dictionary does not know, not written in kana: its pronunciation is unknown.
        ReadCase{u"Zzqx", "-"}));

TEST(WordReaderDictionary, WithoutADictionaryReadsNothing)
{
    WordReader reader({"/nonexistent/dictionary"});
    EXPECT_FALSE(reader.Loaded());
    EXPECT_FALSE(reader.Read(u"障子").has_value());
}

} // namespace
} // namespace mironea::speech
