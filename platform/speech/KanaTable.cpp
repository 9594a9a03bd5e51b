// How each kana, alone or joined with the small kana after it, is pronounced: one mora's phonemes.
#include "platform/speech/KanaTable.h"

#include <unordered_map>

namespace mironea::speech {

namespace {

// One row of the pronunciation table: a spelling of one or two hiragana characters and the
// consonant and vowel of the mora it stands for.
struct KanaSound {
    // This is a static string literal, so the string_view keys built from it stay valid for the
    // whole run.
    const char16_t* Kana;
    const char* Consonant;
    const char* Vowel;
};

// Standard Japanese pronunciation, in hiragana; katakana are looked up through ToHiragana.
constexpr KanaSound Sounds[] = {
    {u"あ", "", "a"}, {u"い", "", "i"}, {u"う", "", "u"}, {u"え", "", "e"}, {u"お", "", "o"},
    {u"か", "k", "a"}, {u"き", "k", "i"}, {u"く", "k", "u"}, {u"け", "k", "e"}, {u"こ", "k", "o"},
    {u"が", "g", "a"}, {u"ぎ", "g", "i"}, {u"ぐ", "g", "u"}, {u"げ", "g", "e"}, {u"ご", "g", "o"},
    {u"さ", "s", "a"}, {u"し", "sh", "i"}, {u"す", "s", "u"}, {u"せ", "s", "e"}, {u"そ", "s", "o"},
    {u"ざ", "z", "a"}, {u"じ", "j", "i"}, {u"ず", "z", "u"}, {u"ぜ", "z", "e"}, {u"ぞ", "z", "o"},
    {u"た", "t", "a"}, {u"ち", "ch", "i"}, {u"つ", "ts", "u"}, {u"て", "t", "e"}, {u"と", "t", "o"},
    {u"だ", "d", "a"}, {u"ぢ", "j", "i"}, {u"づ", "z", "u"}, {u"で", "d", "e"}, {u"ど", "d", "o"},
    {u"な", "n", "a"}, {u"に", "n", "i"}, {u"ぬ", "n", "u"}, {u"ね", "n", "e"}, {u"の", "n", "o"},
    {u"は", "h", "a"}, {u"ひ", "h", "i"}, {u"ふ", "f", "u"}, {u"へ", "h", "e"}, {u"ほ", "h", "o"},
    {u"ば", "b", "a"}, {u"び", "b", "i"}, {u"ぶ", "b", "u"}, {u"べ", "b", "e"}, {u"ぼ", "b", "o"},
    {u"ぱ", "p", "a"}, {u"ぴ", "p", "i"}, {u"ぷ", "p", "u"}, {u"ぺ", "p", "e"}, {u"ぽ", "p", "o"},
    {u"ま", "m", "a"}, {u"み", "m", "i"}, {u"む", "m", "u"}, {u"め", "m", "e"}, {u"も", "m", "o"},
    {u"や", "y", "a"}, {u"ゆ", "y", "u"}, {u"よ", "y", "o"},
    {u"ら", "r", "a"}, {u"り", "r", "i"}, {u"る", "r", "u"}, {u"れ", "r", "e"}, {u"ろ", "r", "o"},
    {u"わ", "w", "a"}, {u"ゐ", "", "i"}, {u"ゑ", "", "e"}, {u"を", "", "o"},
    {u"ん", "", "N"}, {u"っ", "", "cl"}, {u"ゔ", "v", "u"}, {u"ゕ", "k", "a"}, {u"ゖ", "k", "e"},
    // Small kana met on their own.
    {u"ぁ", "", "a"}, {u"ぃ", "", "i"}, {u"ぅ", "", "u"}, {u"ぇ", "", "e"}, {u"ぉ", "", "o"},
    {u"ゃ", "y", "a"}, {u"ゅ", "y", "u"}, {u"ょ", "y", "o"}, {u"ゎ", "w", "a"},
    // Palatal moras.
    {u"きゃ", "ky", "a"}, {u"きゅ", "ky", "u"}, {u"きょ", "ky", "o"}, {u"きぇ", "ky", "e"},
    {u"ぎゃ", "gy", "a"}, {u"ぎゅ", "gy", "u"}, {u"ぎょ", "gy", "o"}, {u"ぎぇ", "gy", "e"},
    {u"しゃ", "sh", "a"}, {u"しゅ", "sh", "u"}, {u"しょ", "sh", "o"}, {u"しぇ", "sh", "e"},
    {u"じゃ", "j", "a"}, {u"じゅ", "j", "u"}, {u"じょ", "j", "o"}, {u"じぇ", "j", "e"},
    {u"ちゃ", "ch", "a"}, {u"ちゅ", "ch", "u"}, {u"ちょ", "ch", "o"}, {u"ちぇ", "ch", "e"},
    {u"ぢゃ", "j", "a"}, {u"ぢゅ", "j", "u"}, {u"ぢょ", "j", "o"},
    {u"にゃ", "ny", "a"}, {u"にゅ", "ny", "u"}, {u"にょ", "ny", "o"}, {u"にぇ", "ny", "e"},
    {u"ひゃ", "hy", "a"}, {u"ひゅ", "hy", "u"}, {u"ひょ", "hy", "o"}, {u"ひぇ", "hy", "e"},
    {u"びゃ", "by", "a"}, {u"びゅ", "by", "u"}, {u"びょ", "by", "o"}, {u"びぇ", "by", "e"},
    {u"ぴゃ", "py", "a"}, {u"ぴゅ", "py", "u"}, {u"ぴょ", "py", "o"}, {u"ぴぇ", "py", "e"},
    {u"みゃ", "my", "a"}, {u"みゅ", "my", "u"}, {u"みょ", "my", "o"}, {u"みぇ", "my", "e"},
    {u"りゃ", "ry", "a"}, {u"りゅ", "ry", "u"}, {u"りょ", "ry", "o"}, {u"りぇ", "ry", "e"},
    {u"てゅ", "ty", "u"}, {u"でゅ", "dy", "u"},
    // Sounds of loanwords.
    {u"てぃ", "t", "i"}, {u"でぃ", "d", "i"}, {u"とぅ", "t", "u"}, {u"どぅ", "d", "u"},
    {u"ふぁ", "f", "a"}, {u"ふぃ", "f", "i"}, {u"ふぇ", "f", "e"}, {u"ふぉ", "f", "o"},
    {u"つぁ", "ts", "a"}, {u"つぃ", "ts", "i"}, {u"つぇ", "ts", "e"}, {u"つぉ", "ts", "o"},
    {u"ゔぁ", "v", "a"}, {u"ゔぃ", "v", "i"}, {u"ゔぇ", "v", "e"}, {u"ゔぉ", "v", "o"},
    {u"うぃ", "w", "i"}, {u"うぇ", "w", "e"}, {u"うぉ", "w", "o"}, {u"いぇ", "y", "e"},
    {u"すぃ", "s", "i"}, {u"ずぃ", "z", "i"},
};

// The map is built once, on the first call, as a function-local static, which C++ initialises only
// once even across threads. Keys view the literals in Sounds, so they never dangle. If a spelling
// appeared twice, emplace would keep the first row.
const std::unordered_map<std::u16string_view, Mora>& SoundsByKana()
{
    static const auto table = [] {
        std::unordered_map<std::u16string_view, Mora> byKana;
        for (const KanaSound& sound : Sounds)
            byKana.emplace(sound.Kana, Mora{sound.Consonant, sound.Vowel});
        return byKana;
    }();
    return table;
}

} // namespace

// Katakana ァ..ヶ map one for one onto hiragana ぁ..ゖ. For example, カ becomes か and ヴ becomes ゔ. The
// long-vowel mark ー lies outside the range, so it passes through unchanged for the notation parser
// to handle.
char16_t ToHiragana(char16_t ch)
{
    // ァ..ヶ lie exactly 0x60 above ぁ..ゖ.
    if (ch >= u'ァ' && ch <= u'ヶ')
        return static_cast<char16_t>(ch - 0x60);
    return ch;
}

// Two characters are tried before one, so a kana followed by a small kana becomes one palatal or
// loanword mora instead of two. For example, "シャツ" matches "しゃ" as {sh, a} with Length 2, not シ
// and a lone ゃ.
std::optional<KanaMatch> MatchKana(std::u16string_view text)
{
    const auto& table = SoundsByKana();
    for (std::size_t length : {std::size_t{2}, std::size_t{1}}) {
        // Text of one character skips straight to the single-character try. Empty text matches
        // nothing.
        if (text.size() < length)
            continue;
        // Each character is folded to hiragana before lookup, so katakana and mixed spellings such
        // as "キゃ" find the same row. The temporary string converts to the map's string_view key
        // just for the find.
        std::u16string key;
        for (std::size_t i = 0; i < length; ++i)
            key += ToHiragana(text[i]);
        // A two-character miss such as "かい" falls through to length 1 and yields か with Length 1;
        // い is matched on the next call.
        if (auto found = table.find(key); found != table.end())
            return KanaMatch{found->second, length};
    }
    // Kanji, punctuation, ー, accent and phrase marks are not in the table. For these the caller
    // gets nothing and reads the character itself.
    return std::nullopt;
}

} // namespace mironea::speech
