// Compares a speech text with its reading, allowing only the documented pronunciation spellings.
#include "SpeechAgreement.h"

#include <string_view>

namespace mironea::test {

namespace {

// Kana grouped by their vowel. The small ゃ, ゅ and ょ count too, so in "きゅう" the う after ゅ lengthens
// it.
constexpr std::u16string_view ARow = u"あかさたなはまやらわがざだばぱゃ";
constexpr std::u16string_view IRow = u"いきしちにひみりぎじぢびぴ";
constexpr std::u16string_view URow = u"うくすつぬふむゆるぐずづぶぷゅ";
constexpr std::u16string_view ERow = u"えけせてねへめれげぜでべぺ";
constexpr std::u16string_view ORow = u"おこそとのほもよろをごぞどぼぽょ";

bool In(std::u16string_view set, char16_t c)
{
    return set.find(c) != std::u16string_view::npos;
}

// The vowel kana that lengthen the kana before them ("ぼう", "せい", "きゅう").
std::u16string_view LengtheningVowels(char16_t previous)
{
    if (In(ARow, previous))
        return u"あ";
    if (In(IRow, previous))
        return u"い";
    if (In(URow, previous))
        return u"う";
    // An e-row kana is lengthened by え or い ("せい" as "せー"), an o-row kana by お or う.
    if (In(ERow, previous))
        return u"えい";
    if (In(ORow, previous))
        return u"おう";
    // ん, marks and the '\0' used before the first kana give an empty set, so a leading ー never
    // matches.
    return u"";
}

bool IsMark(char16_t c)
{
    return c == u'\'' || c == u'/' || c == u'、' || c == u'。';
}

bool SpokenAs(char16_t spoken, char16_t written, char16_t previous)
{
    // previous is the reading's kana, not the spoken one. For "のう" spoken "のお", お stands for う
    // with previous の.
    if (spoken == written)
        return true;
    if (spoken == u'ー')
        return In(LengtheningVowels(previous), written);
    if (spoken == u'わ')
        return written == u'は';
    if (spoken == u'ず')
        return written == u'づ';
    if (spoken == u'お')
        return written == u'う' && previous == u'の';
    return false;
}

void AppendUtf8(std::string& out, char16_t c)
{
    // Each UTF-16 unit is encoded on its own as one to three UTF-8 bytes.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text)
        AppendUtf8(out, c);
    return out;
}

std::string SpeechDisagreement(const std::u16string& reading, const std::u16string& speech)
{
    std::u16string spoken;
    for (char16_t c : speech)
        if (!IsMark(c))
            spoken += c;
    // Equal lengths are required, so ー must stand for exactly one kana.
    if (spoken.size() != reading.size())
        return "spoken length " + std::to_string(spoken.size()) + ", reading length " + std::to_string(reading.size());
    // In "かなぼう" against "かな'ぼー", the ' is stripped, and ー stands for う because ぼ is in the o row.
    // The first mismatch is reported with a 1-based position.
    for (size_t i = 0; i < reading.size(); ++i) {
        char16_t previous = i > 0 ? reading[i - 1] : u'\0';
        if (!SpokenAs(spoken[i], reading[i], previous))
            return "kana " + std::to_string(i + 1) + ": \"" + ToUtf8(spoken.substr(i, 1)) + "\" for \""
                + ToUtf8(reading.substr(i, 1)) + "\"";
    }
    return {};
}

} // namespace mironea::test
