// Devoiced vowels in the labels: which "i" and "u" are whispered, and which keep their voice.
#include "platform/speech/Labels.h"

#include <gtest/gtest.h>

#include <iterator>

namespace mironea::speech {
namespace {

// The phonemes of the labels, blank-separated, without the silence at both ends.
std::string Phonemes(const std::u16string& notation)
{
    std::string phonemes;
    for (const std::string& label : MakeLabels(ParseNotation(notation))) {
        const std::size_t start = label.find('-') + 1;
        const std::string phoneme = label.substr(start, label.find('+') - start);
        if (phoneme != "sil")
            phonemes += (phonemes.empty() ? "" : " ") + phoneme;
    }
    return phonemes;
}

struct DevoicingCase {
    std::u16string Notation;
    std::string Phonemes;
};

TEST(Devoicing, WhispersHighVowelsBetweenVoicelessConsonants)
{
    const DevoicingCase cases[] = {
        {u"あした", "a sh I t a"},
        {u"ひと", "h I t o"},
        {u"くち", "k U ch i"},
        {u"すき", "s U k i"},
        {u"ふく", "f U k u"},
        {u"ちち", "ch I ch i"},
        {u"しそん", "sh I s o N"},
        {u"ぴかぴか", "p I k a p I k a"},
        {u"ひゅうが", "hy u u g a"}, // before a vowel
        {u"ふつう", "f U ts u u"},
        {u"あし/たか", "a sh I t a k a"}, // across a phrase break
        {u"そうです", "s o o d e s U"},
        {u"あります。", "a r i m a s U"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Phonemes(cases[i].Notation), cases[i].Phonemes) << "case " << i;
}

TEST(Devoicing, KeepsTheVoiceWhereJapaneseKeepsIt)
{
    const DevoicingCase cases[] = {
        {u"あし'た", "a sh i t a"}, // the accented mora
        {u"きき", "k I k i"}, // at the end, and after a devoiced mora
        {u"ききすぎ", "k I k i s u g i"}, // never two in a row; before a voiced consonant
        {u"すし", "s u sh i"}, // "s" before "s"
        {u"ひふ", "h i f u"}, // "h" before "h"
        {u"きっと", "k i cl t o"}, // before "っ"
        {u"くも", "k u m o"}, // before a voiced consonant
        {u"あし、たか", "a sh i pau t a k a"}, // across a pause
        {u"です'", "d e s u"}, // "す" accented
        {u"ですか？", "d e s U k a"},
        {u"ます？", "m a s u"}, // a question rises on it
        {u"かす", "k a s u"}, // only "ます" and "です" whisper their last "す"
        {u"ぐし", "g u sh i"}, // after a voiced consonant
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Phonemes(cases[i].Notation), cases[i].Phonemes) << "case " << i;
}

} // namespace
} // namespace mironea::speech
