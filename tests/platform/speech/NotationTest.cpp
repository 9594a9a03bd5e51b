// The notation parser: moras, accent phrases, breath groups, and what it skips.
#include "platform/speech/Notation.h"

#include <gtest/gtest.h>

namespace mironea::speech {
namespace {

// "o-ni'-ni / ka-na'-bo-o | ..." : moras by "-", accent after its mora, phrases by " / ",
// breath groups by " | ", a question by "?".
std::string Describe(const Utterance& utterance)
{
    std::string text;
    for (const BreathGroup& group : utterance.BreathGroups) {
        if (!text.empty())
            text += " | ";
        for (std::size_t p = 0; p < group.Phrases.size(); ++p) {
            const AccentPhrase& phrase = group.Phrases[p];
            if (p > 0)
                text += " / ";
            for (int m = 0; m < phrase.MoraCount(); ++m) {
                text += (m > 0 ? "-" : "") + phrase.Moras[m].Consonant + phrase.Moras[m].Vowel;
                if (phrase.Accent == m + 1)
                    text += "'";
            }
            if (phrase.IsQuestion)
                text += "?";
        }
    }
    return text;
}

struct NotationCase {
    std::u16string Text;
    std::string Expected;
};

class NotationParse : public testing::TestWithParam<NotationCase> { };

TEST_P(NotationParse, YieldsMorasPhrasesAndBreathGroups)
{
    EXPECT_EQ(Describe(ParseNotation(GetParam().Text)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, NotationParse,
    testing::Values(NotationCase{u"おに'に/かな'ぼー", "o-ni'-ni / ka-na'-bo-o"},
        NotationCase{u"たなからぼたもち", "ta-na-ka-ra-bo-ta-mo-chi"},
        NotationCase{u"たび'わみちずれ、よ'わなさけ", "ta-bi'-wa-mi-chi-zu-re | yo'-wa-na-sa-ke"},
        NotationCase{u"かべにみみ'あり。しょうじにめ'あり", "ka-be-ni-mi-mi'-a-ri | sho-o-ji-ni-me'-a-ri"},
        NotationCase{u"くちはっ'ちょー/てはっ'ちょー", "ku-chi-ha-cl'-cho-o / te-ha-cl'-cho-o"},
        NotationCase{u"いしゃの/ふよ'ーじょー", "i-sha-no / fu-yo'-o-jo-o"},
        NotationCase{u"カタカナ'デス", "ka-ta-ka-na'-de-su"}, NotationCase{u"さ'んねん", "sa'-N-ne-N"},
        NotationCase{
            u"きゃしゅちょにゃひゅみょりゃぎゅじょびゃぴゅぢゃ", "kya-shu-cho-nya-hyu-myo-rya-gyu-jo-bya-pyu-ja"},
        NotationCase{u"ふぁいる/てぃー/でゅえっと/ヴァイオリン", "fa-i-ru / ti-i / dyu-e-cl-to / va-i-o-ri-N"},
        NotationCase{u"じぢずづをゐ", "ji-ji-zu-zu-o-i"}, NotationCase{u"そー'です/か？", "so-o'-de-su / ka?"},
        NotationCase{u"ね’こに／こ＇ばん", "ne'-ko-ni / ko'-ba-N"}, // as an input method types the signs
        NotationCase{u"いく?くる'", "i-ku? | ku-ru'"}, NotationCase{u"漢字abc おに'に!", "o-ni'-ni"},
        NotationCase{u"//おに//に、、。かな", "o-ni / ni | ka-na"}, NotationCase{u"か'な'ぼー", "ka'-na-bo-o"},
        NotationCase{u"'かな", "ka-na"}, NotationCase{u"かんー/かっー/ーか", "ka-N / ka-cl / ka"},
        NotationCase{u"ぁゃっ", "a-ya-cl"}));

// "う" after the o and u rows and "い" after the e row hold the vowel, inside one accent phrase.
INSTANTIATE_TEST_SUITE_P(LongVowels, NotationParse,
    testing::Values(NotationCase{u"しょうじ", "sho-o-ji"}, NotationCase{u"そ'うみ", "so'-o-mi"},
        NotationCase{u"おうさま", "o-o-sa-ma"}, NotationCase{u"くうき", "ku-u-ki"}, NotationCase{u"きゅうそ", "kyu-u-so"},
        NotationCase{u"せんせい", "se-N-se-e"}, NotationCase{u"けいと", "ke-e-to"}, NotationCase{u"ショウジ", "sho-o-ji"},
        NotationCase{u"かう/いう/あい/かい/こい", "ka-u / i-u / a-i / ka-i / ko-i"},
        NotationCase{u"ほんう/ほっう", "ho-N-u / ho-cl-u"}, NotationCase{u"こ/うた、そ。う", "ko / u-ta | so | u"},
        NotationCase{u"こ+うた/おも'＋うな", "ko-u-ta / o-mo'-u-na"}, NotationCase{u"+う+", "u"},
        NotationCase{u"こーう/せいい", "ko-o-u / se-e-i"}));

TEST(NotationParse, MarksTheSecondHalfOfEveryLongVowel)
{
    const Utterance utterance = ParseNotation(u"ぼうし/ぼーし/こ+うし/せいと");
    std::string tails;
    for (const AccentPhrase& phrase : utterance.BreathGroups.at(0).Phrases) {
        tails += tails.empty() ? "" : " ";
        for (const Mora& mora : phrase.Moras)
            tails += mora.IsLongVowelTail ? "1" : "0";
    }
    EXPECT_EQ(tails, "010 010 000 010");
}

struct SkipCase {
    std::u16string Text;
    std::vector<std::pair<std::size_t, SkipReason>> Expected;
};

TEST(NotationParse, ListsEveryCharacterItSkips)
{
    const SkipCase cases[] = {
        {u"おに'に/かな'ぼー", {}},
        {u"鬼に かなぼう", {{0, SkipReason::NotInNotation}, {2, SkipReason::NotInNotation}}},
        {u"'おに''に/ーか", {{0, SkipReason::NoMoraToAccent}, {4, SkipReason::NoMoraToAccent},
                                  {7, SkipReason::NoVowelToLengthen}}},
        {u"かんー、ー", {{2, SkipReason::NoVowelToLengthen}, {4, SkipReason::NoVowelToLengthen}}},
    };
    for (const SkipCase& c : cases) {
        std::vector<std::pair<std::size_t, SkipReason>> skipped;
        for (const SkippedCharacter& character : ParseNotation(c.Text).Skipped) {
            EXPECT_EQ(character.Character, c.Text[character.Position]);
            skipped.emplace_back(character.Position, character.Reason);
        }
        EXPECT_EQ(skipped, c.Expected) << skipped.size() << " skipped";
    }
}

TEST(NotationParse, TextsWithoutKanaSpeakNothing)
{
    for (const std::u16string text : {u"", u"鬼金棒abc", u"/、。'ー？"}) {
        const Utterance utterance = ParseNotation(text);
        EXPECT_TRUE(utterance.Empty());
        EXPECT_EQ(utterance.MoraCount(), 0);
    }
}

TEST(NotationParse, CountsPhrasesAndMorasOverBreathGroups)
{
    const Utterance utterance = ParseNotation(u"おおお'とこ、そ'うみに/ちえ'が/まわりか'ね");
    ASSERT_EQ(utterance.BreathGroups.size(), 2u);
    EXPECT_EQ(utterance.PhraseCount(), 4);
    EXPECT_EQ(utterance.MoraCount(), 17);
    EXPECT_EQ(utterance.BreathGroups[1].MoraCount(), 12);
}

// The written form's words decide a vowel that may lengthen the mora before it; the kana rule
// stands where they do not line up. Words are given by hand, pronounced as the dictionary does.
struct WordsCase {
    std::u16string text;
    std::vector<Word> words;
    std::string expected;
};

class NotationWithWords : public testing::TestWithParam<WordsCase> { };

TEST_P(NotationWithWords, LengthensOnlyWhereTheWordDoes)
{
    EXPECT_EQ(Describe(ParseNotation(GetParam().text, GetParam().words)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Vowels, NotationWithWords,
    testing::Values(WordsCase{u"ひかれものの/こうた", {{u"ヒカレモノ", u"引かれ者"}, {u"ノ", u"の"}, {u"コウタ", u"小唄"}},
                        "hi-ka-re-mo-no-no / ko-u-ta"},
        WordsCase{u"しょうじに", {{u"ショージ", u"障子"}, {u"ニ", u"に"}}, "sho-o-ji-ni"},
        WordsCase{u"おも'うな", {{u"オモウ", u"思う"}, {u"ナ", u"な"}}, "o-mo'-u-na"},
        // "エイ" is long inside a word of one script, not where the word turns from kana to kanji
        // nor across words.
        WordsCase{u"せんせい", {{u"センセイ", u"先生"}}, "se-N-se-e"},
        WordsCase{u"きれい", {{u"キレイ", u"きれい"}}, "ki-re-e"},
        WordsCase{u"たていたに", {{u"タテイタニミズ", u"立て板に水"}}, "ta-te-i-ta-ni"},
        WordsCase{u"めいしゃ", {{u"メ", u"目"}, {u"イシャ", u"医者"}}, "me-i-sha"},
        // "の'お" of 能 (ノー): a vowel after o that is not the kana rule's stays as written.
        WordsCase{u"の'おある", {{u"ノー", u"能"}, {u"アル", u"ある"}}, "no'-o-a-ru"},
        // The writer's own "ー" and "+" stand whatever the words say.
        WordsCase{u"こーた", {{u"コウタ", u"小唄"}}, "ko-o-ta"},
        WordsCase{u"しょ+うじ", {{u"ショージ", u"障子"}}, "sho-u-ji"},
        // Words that say something else: the kana rule.
        WordsCase{u"こうた", {{u"イヌ", u"犬"}}, "ko-o-ta"}, WordsCase{u"こうた", {}, "ko-o-ta"}));

TEST(NotationWithWords, EveryMoraKnowsItsWord)
{
    const Utterance utterance = ParseNotation(u"たび'わ/みちずれ", {Word{u"タビ", u"旅"}, Word{u"ワ", u"は"}, Word{u"ミチズレ", u"道連れ"}});
    std::vector<int> words;
    for (const AccentPhrase& phrase : utterance.BreathGroups.at(0).Phrases)
        for (const Mora& mora : phrase.Moras)
            words.push_back(mora.Word);
    EXPECT_EQ(words, (std::vector<int>{0, 0, 1, 2, 2, 2, 2}));
    EXPECT_EQ(utterance.Words.size(), 3u);
}

} // namespace
} // namespace mironea::speech
