// Tells the user which characters of a speech text are not spoken, and why.
#include "say/SkipMessages.h"

#include "platform/text/Utf.h"

#include <cstdio>

namespace mironea::say {

namespace {

// A reason that matches no case also gets the last message.
std::string Why(speech::SkipReason reason)
{
    switch (reason) {
    case speech::SkipReason::NoMoraToAccent:
        return "アクセント記号「'」は、アクセント句ごとに一つ、高い音の最後の拍の直後に置きます";
    case speech::SkipReason::NoVowelToLengthen:
        return "「ー」の前に伸ばす母音がありません（句の頭や「ん」「っ」の後には置けません）";
    case speech::SkipReason::NotInNotation:
        break;
    }
    return "音声記号ではありません（かなと ' / 、 。 ？ ー + で書きます）";
}

// Space, full-width space and tab are named, since they would be invisible inside the brackets.
std::string Shown(char16_t character)
{
    if (character == u' ')
        return "半角空白";
    if (character == u'　')
        return "全角空白";
    if (character == u'\t')
        return "タブ";
    // Control characters and lone surrogate halves are shown as a code, for example 0x0A becomes
    // "U+000A". A char16_t gives at most four hex digits, which fit in the 8-byte buffer.
    if (character < 0x20 || (character >= 0xD800 && character <= 0xDFFF))
        return "U+" + [character] {
            char code[8];
            std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(character));
            return std::string(code);
        }();
    return "「" + text::Utf16ToUtf8(std::u16string(1, character)) + "」";
}

} // namespace

// Position counts from 0, so Position 4 is written as "5文字目の".
std::vector<std::string> SkipMessages(const speech::Utterance& utterance)
{
    std::vector<std::string> messages;
    for (const speech::SkippedCharacter& skipped : utterance.Skipped)
        messages.push_back(std::to_string(skipped.Position + 1) + "文字目の" + Shown(skipped.Character)
            + "は読みません: " + Why(skipped.Reason));
    return messages;
}

} // namespace mironea::say
