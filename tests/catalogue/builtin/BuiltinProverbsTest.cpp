// Checks the built-in catalogue: order, exact rows, uniqueness, alphabets and speech texts.
#include "SpeechAgreement.h"
#include "platform/speech/Notation.h"
#include "screensaver/catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string_view>
#include <vector>

namespace mironea::catalogue {
namespace {

using test::SpeechDisagreement;
using test::ToUtf8;

// A function-local static built on first use and then shared by every test in this file.
const std::vector<ProverbEntry>& Entries()
{
    static const std::vector<ProverbEntry> entries = BuiltinProverbs();
    return entries;
}

const ProverbEntry& EntryNumber(int number)
{
    // Numbers are 1-based. at() throws std::out_of_range for 0 or past the end, so a wrong number
    // fails the test instead of reading out of bounds.
    return Entries().at(number - 1);
}

std::string Describe(int number)
{
    return "proverb " + std::to_string(number) + " " + ToUtf8(EntryNumber(number).Reading);
}

bool IsHiragana(char16_t c)
{
    // Covers U+3041 to U+3093, including small kana, but not ー or katakana.
    return c >= u'ぁ' && c <= u'ん';
}

bool IsSpeechCharacter(char16_t c)
{
    // Hiragana plus the long mark, the accent mark ', the phrase break / and the pause marks 、 and
    // 。.
    return IsHiragana(c) || c == u'ー' || c == u'\'' || c == u'/' || c == u'、' || c == u'。';
}

bool IsPhraseEnd(char16_t c)
{
    return c == u'/' || c == u'、' || c == u'。';
}

std::vector<std::u16string> AccentPhrases(const std::u16string& speech)
{
    // Starts with one empty phrase, and each end mark opens a new one; end marks are dropped but
    // accent marks stay. "おに'に/かな'ぼー" gives "おに'に" and "かな'ぼー". A leading, doubled or trailing end
    // mark leaves an empty phrase.
    std::vector<std::u16string> phrases(1);
    for (char16_t c : speech) {
        if (IsPhraseEnd(c))
            phrases.emplace_back();
        else
            phrases.back() += c;
    }
    return phrases;
}

TEST(BuiltinProverbs, HoldsTheCatalogueInNumberOrder)
{
    // ASSERT keeps front() and back() on a list of the expected size. The first and last readings
    // pin the number order.
    ASSERT_EQ(Entries().size(), static_cast<size_t>(Catalogue::BuiltinCount));
    EXPECT_EQ(Entries().front().Reading, u"おににかなぼう");
    EXPECT_EQ(Entries().back().Reading, u"ひかれもののこうた");
}

struct ExactRow {
    int Number;
    std::u16string_view Reading;
    std::u16string_view WrittenForm;
    std::u16string_view SpeechText;
};

TEST(BuiltinProverbs, RowsShowingEachSpellingAreExact)
{
    // Each row is looked up by its 1-based number and checked field by field, so a shifted or
    // reordered catalogue fails here.
    const ExactRow rows[] = {
        {1, u"おににかなぼう", u"鬼に金棒", u"おに'に/かな'ぼー"},
        {2, u"さるもきからおちる", u"猿も木から落ちる", u"さ'るも/き'から/おち'る"},
        {5, u"うそもほうべん", u"うそも方便", u"う'そも/ほーべ'ん"},
        {6, u"たなからぼたもち", u"棚からぼた餅", u"たなからぼたもち"},
        {15, u"たびはみちづれよはなさけ", u"旅は道連れ世は情け", u"たび'わみちずれ、よ'わなさけ"},
        {21, u"いしゃのふようじょう", u"医者の不養生", u"いしゃの/ふよ'ーじょー"},
        {43, u"かべにみみありしょうじにめあり", u"壁に耳あり障子に目あり", u"かべにみみ'あり。しょうじにめ'あり"},
        {51, u"のうあるたかはつめをかくす", u"能ある鷹は爪を隠す", u"の'おあるたかわ/つめをかく'す"},
        {59, u"あばたもえくぼ", u"あばたもえくぼ", u"あばたも/え'くぼ"},
        {82, u"くちはっちょうてはっちょう", u"口八丁手八丁", u"くちはっ'ちょー/てはっ'ちょー"},
        {120, u"おおおとこそうみにちえがまわりかね", u"大男総身に知恵が回りかね",
            u"おおお'とこ、そ'うみに/ちえ'が/まわりか'ね"},
        {155, u"あおはあいよりいでてあいよりあおし", u"青は藍より出でて藍より青し",
            u"あ'おわ/あ'いより/い'でて、あ'いより/あ'おし"},
        {161, u"いつまでもあるとおもうなおやとかね", u"いつまでもあると思うな親と金",
            u"い'つまでも/あ'ると/おも'うな、おや'と/かね"},
        {166, u"ひかれもののこうた", u"引かれ者の小唄", u"ひかれものの/こうた"},
    };
    for (const ExactRow& row : rows) {
        SCOPED_TRACE("proverb " + std::to_string(row.Number));
        const ProverbEntry& entry = EntryNumber(row.Number);
        EXPECT_EQ(entry.Reading, row.Reading);
        EXPECT_EQ(entry.WrittenForm, row.WrittenForm);
        // The streamed message shows the actual speech text as readable UTF-8.
        EXPECT_EQ(entry.SpeechText, row.SpeechText) << ToUtf8(entry.SpeechText);
    }
}

struct TextField {
    const char* Name;
    // A pointer to member lets one loop check all three text fields.
    std::u16string ProverbEntry::*Member;
};

TEST(BuiltinProverbs, NoTwoEntriesShareAText)
{
    const TextField fields[] = {
        {"reading", &ProverbEntry::Reading},
        {"written form", &ProverbEntry::WrittenForm},
        {"speech text", &ProverbEntry::SpeechText},
    };
    for (const TextField& field : fields) {
        // One set per field, so a reading equal to its own written form, as in entry 59 あばたもえくぼ,
        // is not a repeat.
        std::set<std::u16string> seen;
        for (size_t i = 0; i < Entries().size(); ++i) {
            const std::u16string& text = Entries()[i].*field.Member;
            // insert().second is false when the text is already present, and the message then
            // names the later entry.
            EXPECT_TRUE(seen.insert(text).second)
                << field.Name << " of " << Describe(static_cast<int>(i) + 1) << " repeats " << ToUtf8(text);
        }
    }
}

TEST(BuiltinProverbs, TextsKeepToTheirAlphabetsAndLengths)
{
    for (int number = 1; number <= Catalogue::BuiltinCount; ++number) {
        SCOPED_TRACE(Describe(number));
        const ProverbEntry& entry = EntryNumber(number);
        // Lengths are in UTF-16 units.
        EXPECT_GE(entry.Reading.size(), 5u);
        EXPECT_LE(entry.Reading.size(), 17u);
        EXPECT_GE(entry.WrittenForm.size(), 3u);
        EXPECT_LE(entry.WrittenForm.size(), 14u);
        EXPECT_GE(entry.SpeechText.size(), 6u);
        EXPECT_LE(entry.SpeechText.size(), 26u);
        for (char16_t c : entry.Reading)
            EXPECT_TRUE(IsHiragana(c)) << "reading holds U+" << std::hex << int(c);
        for (char16_t c : entry.SpeechText)
            EXPECT_TRUE(IsSpeechCharacter(c)) << "speech text holds U+" << std::hex << int(c);
    }
}

TEST(BuiltinProverbs, SpeechTextSaysTheReading)
{
    for (int number = 1; number <= Catalogue::BuiltinCount; ++number) {
        const ProverbEntry& entry = EntryNumber(number);
        // An empty string means the speech text, without its marks, says the reading kana for
        // kana.
        EXPECT_EQ(SpeechDisagreement(entry.Reading, entry.SpeechText), "")
            << Describe(number) << " spoken " << ToUtf8(entry.SpeechText);
    }
}

TEST(BuiltinProverbs, EveryAccentPhraseHasAtMostOneMarkAfterAMora)
{
    for (int number = 1; number <= Catalogue::BuiltinCount; ++number) {
        const std::u16string& speech = EntryNumber(number).SpeechText;
        for (const std::u16string& phrase : AccentPhrases(speech)) {
            SCOPED_TRACE(Describe(number) + " phrase " + ToUtf8(phrase));
            // An empty phrase means a mark at the start or end, or two end marks in a row. A
            // leading ' would put the mark before any mora.
            EXPECT_FALSE(phrase.empty());
            EXPECT_LE(std::count(phrase.begin(), phrase.end(), u'\''), 1);
            EXPECT_NE(phrase.front(), u'\'');
        }
    }
}

// A native listener hears a fall after "ん" or after the second half of a long vowel ("ー", or
// a "う" or "い" read long) as a fault.
TEST(BuiltinProverbs, NoAccentFallsOnAMoraThatCannotCarryIt)
{
    for (int number = 1; number <= Catalogue::BuiltinCount; ++number) {
        // Every character must be read, so Skipped stays empty. Accent is 1-based: the mora before
        // the fall is Moras[Accent - 1], and 0 means no fall.
        const speech::Utterance utterance = speech::ParseNotation(EntryNumber(number).SpeechText);
        EXPECT_TRUE(utterance.Skipped.empty()) << Describe(number);
        for (const speech::BreathGroup& group : utterance.BreathGroups)
            for (const speech::AccentPhrase& phrase : group.Phrases) {
                if (phrase.Accent == 0)
                    continue;
                const speech::Mora& accented = phrase.Moras[phrase.Accent - 1];
                // "N" is the vowel ParseNotation gives ん.
                EXPECT_TRUE(accented.Vowel != "N" && !accented.IsLongVowelTail)
                    << Describe(number) << " spoken " << ToUtf8(EntryNumber(number).SpeechText);
            }
    }
}

// The negative "ず" of a verb takes the fall on the mora before it, flat verb or not ("にごさ'ず").
TEST(BuiltinProverbs, VerbsFallBeforeTheirNegativeZu)
{
    // Nouns whose last kana ず is no negative. They are matched against the whole phrase with its
    // marks, so "き'ず" must appear exactly so.
    const std::set<std::u16string> nounsEndingInZu = {u"き'ず", u"みず", u"ひや'みず", u"かわず"};
    for (int number = 1; number <= Catalogue::BuiltinCount; ++number) {
        const std::u16string& speech = EntryNumber(number).SpeechText;
        // The phrase is copied, so trimming it leaves the catalogue untouched.
        for (std::u16string phrase : AccentPhrases(speech)) {
            // A conditional "ずんば" or "ずば" is cut back to "ず": "んば" is tried first, and once cut
            // the phrase no longer ends in "ば".
            for (std::u16string_view ending : {u"んば", u"ば"})
                if (phrase.ends_with(ending) && phrase.size() > ending.size()
                    && phrase[phrase.size() - ending.size() - 1] == u'ず')
                    phrase.resize(phrase.size() - ending.size());
            if (!phrase.ends_with(u"ず") || nounsEndingInZu.contains(phrase))
                continue;
            // The accent mark must sit right before ず.
            EXPECT_TRUE(phrase.ends_with(u"'ず")) << Describe(number) << " phrase " << ToUtf8(phrase);
        }
    }
}

struct AgreementCase {
    std::u16string Reading;
    std::u16string Speech;
    bool Agrees;
};

// The comparison above is only as good as the spellings it refuses.
TEST(SpeechDisagreement, AllowsOnlyTheNotationsSpellings)
{
    // Accepted spellings: う or い as ー after the right row, づ as ず, and のう as のお. Each refused case
    // breaks one rule or changes or drops a kana.
    const AgreementCase cases[] = {
        {u"かなぼう", u"かな'ぼー", true},
        {u"せいてん", u"せーてん", true},
        {u"きゅうそ", u"きゅ'ーそ", true},
        {u"みちづれ", u"みちずれ", true},
        {u"のうある", u"の'おある", true},
        {u"かなぼう", u"かなぼお", false}, // only のう turns into お
        {u"たいぼく", u"たーぼく", false}, // い does not lengthen an a-row kana
        {u"おおかみ", u"ーおかみ", false}, // ー needs a kana before it
        {u"うそから", u"うそかた", false},
        {u"うそから", u"うそか", false},
    };
    for (const AgreementCase& c : cases) {
        SCOPED_TRACE(ToUtf8(c.Reading) + " spoken " + ToUtf8(c.Speech));
        EXPECT_EQ(SpeechDisagreement(c.Reading, c.Speech).empty(), c.Agrees);
    }
}

} // namespace
} // namespace mironea::catalogue
