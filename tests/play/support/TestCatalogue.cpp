// Catalogues for the game's tests: built-in entries plus added entries of a chosen shape.
#include "tests/play/support/TestCatalogue.h"

namespace mironea::play::testing {

namespace {

const std::u16string Readings[] = {
    u"おににかなぼう", u"さるもきからおちる", u"すめばみやこ", u"たまにきず", u"うそもほうべん",
    u"たなからぼたもち", u"いぬもあるけばぼうにあたる", u"たぜいにぶぜい", u"たからのもちぐされ",
    u"たざんのいし", u"たつとりあとをにごさず", u"たていたにみず", u"たでくうむしもすきずき",
    u"たにんのそらに", u"たびはみちづれよはなさけ", u"ももくりさんねんかきはちねん",
    u"うまのみみにねんぶつ", u"かえるのこはかえる", u"はらはちぶんめ", u"ひょうたんからこま",
    u"いしゃのふようじょう", u"いしんでんしん", u"いそがばまわれ", u"いしのうえにもさんねん",
    u"おおおとこそうみにちえがまわりかね",
};

} // namespace

std::vector<ProverbEntry> TestBuiltins()
{
    std::vector<ProverbEntry> entries;
    for (int i = 0; i < Catalogue::BuiltinCount; ++i) {
        const std::u16string& reading = Readings[i % std::size(Readings)];
        entries.push_back({reading, u"書" + reading, u"'" + reading});
    }
    return entries;
}

Catalogue TestCatalogue(std::vector<ProverbEntry> added)
{
    return Catalogue(TestBuiltins(), std::move(added));
}

ProverbEntry AddedEntry(int length, char16_t first)
{
    std::u16string reading;
    for (int i = 0; i < length; ++i)
        reading += static_cast<char16_t>(first + i % 40);
    return {reading, u"追" + reading, reading};
}

} // namespace mironea::play::testing
