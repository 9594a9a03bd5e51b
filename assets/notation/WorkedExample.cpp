// One worked example of the notation document, made from a built-in proverb and read by the speech parser.
#include "assets/notation/WorkedExample.h"

#include "platform/speech/KanaTable.h"
#include "platform/speech/Notation.h"
#include "platform/speech/SpokenText.h"
#include "platform/text/Utf.h"

#include <string_view>
#include <vector>

namespace mironea::notation {

namespace {

using speech::AccentPhrase;
using speech::Utterance;

// The speech text cut the way the parser cuts it, keeping the kana of every mora for display.
struct ShownPhrase {
    // One entry per kana match from MatchKana, plus a "ー" entry for each lengthening mark that
    // follows a mora with a vowel sound; SameShape compares its size with the parser's MoraCount.
    std::vector<std::u16string> Moras;
    bool IsQuestion = false;
};
struct ShownGroup {
    std::vector<ShownPhrase> Phrases;
    char16_t Ending = 0; // "、" or "。" after the group; 0 at the end of the text
};

// Walks the speech text once, gathering moras into phrase_, phrases into group_ and groups into
// groups_. "/" closes a phrase, "、" and "。" close a group, and any other character that is not
// kana is dropped. Example: "A/B。C" gives two groups, the first with phrases A and B ending in
// "。", the second with C and ending 0.
class Splitter {
public:
    std::vector<ShownGroup> Split(std::u16string_view rest)
    {
        while (!rest.empty()) {
            // Kana are tried first, so a character MatchKana accepts never reaches the switch; the
            // text advances by the match length, not by one.
            if (auto kana = speech::MatchKana(rest)) {
                phrase_.Moras.emplace_back(rest.substr(0, kana->Length));
                lastHasVowel_ = kana->Sound.HasVowelSound();
                rest.remove_prefix(kana->Length);
                continue;
            }
            switch (rest.front()) {
            case u'/':
                EndPhrase();
                break;
            case u'、':
            case u'。':
                EndGroup(rest.front());
                break;
            case u'ー':
                // A "ー" at the start of a phrase, or after a mora without a vowel sound, adds no
                // mora. lastHasVowel_ is left as it was, so "ーー" after a vowel gives two moras.
                if (lastHasVowel_)
                    phrase_.Moras.emplace_back(u"ー");
                break;
            case u'？':
            case u'?':
                EndPhrase();
                // EndPhrase has just moved the open phrase into group_, so back() is that phrase.
                // If it had no moras, the mark goes on the group's previous phrase; if the group
                // has no phrases, it is lost.
                if (!group_.Phrases.empty())
                    group_.Phrases.back().IsQuestion = true;
                // A question also closes its breath group with "、", so PitchLine writes "？" after
                // the phrase and then this ending.
                EndGroup(u'、');
                break;
            default:
                break;
            }
            // Every character that is not kana, recognised or not, uses up exactly one code unit.
            rest.remove_prefix(1);
        }
        // Closes whatever is still open with ending 0, so nothing is written after the last group.
        // A trailing "。" adds no empty group, because EndGroup keeps only groups that have
        // phrases.
        EndGroup(0);
        return std::move(groups_);
    }

private:
    // Phrases without moras are dropped, so "//" or a leading "/" adds no empty phrase. The reset
    // puts phrase_ back to a known empty state after the move.
    void EndPhrase()
    {
        if (!phrase_.Moras.empty())
            group_.Phrases.push_back(std::move(phrase_));
        phrase_ = {};
        lastHasVowel_ = false;
    }
    // The ending is stored only on a group that has phrases. With "、。" in a row, the first mark
    // ends the group and the second finds nothing to close.
    void EndGroup(char16_t ending)
    {
        EndPhrase();
        if (!group_.Phrases.empty()) {
            group_.Ending = ending;
            groups_.push_back(std::move(group_));
        }
        group_ = {};
    }

    std::vector<ShownGroup> groups_;
    ShownGroup group_;
    ShownPhrase phrase_;
    bool lastHasVowel_ = false;
};

// Compares the number of groups, the phrases in each group, and each phrase's mora count and
// question flag. The kana and the ending marks are not compared. A false result stops
// WorkedExample from making a row.
bool SameShape(const std::vector<ShownGroup>& shown, const Utterance& parsed)
{
    if (shown.size() != parsed.BreathGroups.size())
        return false;
    for (std::size_t g = 0; g < shown.size(); ++g) {
        const auto& phrases = parsed.BreathGroups[g].Phrases;
        if (shown[g].Phrases.size() != phrases.size())
            return false;
        for (std::size_t p = 0; p < phrases.size(); ++p) {
            if (static_cast<int>(shown[g].Phrases[p].Moras.size()) != phrases[p].MoraCount()
                || shown[g].Phrases[p].IsQuestion != phrases[p].IsQuestion)
                return false;
        }
    }
    return true;
}

// Tokyo pitch: the first mora differs from the second; high runs on to the accented mora.
bool IsHigh(const AccentPhrase& phrase, int mora)
{
    // mora is 1-based. Accent 1 makes only mora 1 high. Accent 0 makes mora 2 onward high. Accent
    // 3 makes moras 2 and 3 high, and 1 and 4 onward low.
    if (phrase.Accent == 1)
        return mora == 1;
    return mora >= 2 && (phrase.Accent == 0 || mora <= phrase.Accent);
}

// Works on the UTF-8 bytes; '<', '>' and '&' are ASCII, and UTF-8 never uses ASCII byte values
// inside a multibyte character, so kana pass through unchanged. Quotes are kept, and the result is
// placed only in element text.
std::string Escape(const std::u16string& text)
{
    std::string out;
    for (char c : text::Utf16ToUtf8(text)) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// Indexes parsed with the same g, p and m as shown, so it depends on SameShape having matched the
// counts first.
std::string PitchLine(const std::vector<ShownGroup>& shown, const Utterance& parsed)
{
    std::string line;
    for (std::size_t g = 0; g < shown.size(); ++g) {
        for (std::size_t p = 0; p < shown[g].Phrases.size(); ++p) {
            // A grey bar separates phrases within a group; groups are separated only by their
            // ending mark.
            if (p > 0)
                line += "<span class=\"break\">｜</span>";
            const AccentPhrase& phrase = parsed.BreathGroups[g].Phrases[p];
            const auto& moras = shown[g].Phrases[p].Moras;
            for (std::size_t m = 0; m < moras.size(); ++m) {
                // A "う" or "い" that the parser reads as a long vowel is greyed.
                const bool lengthened = phrase.Moras[m].IsLongVowelTail && moras[m] != u"ー";
                std::string kana = Escape(moras[m]);
                if (lengthened)
                    kana = "<span class=\"long\">" + kana + "</span>";
                // m counts from 0, while IsHigh counts moras from 1.
                const bool high = IsHigh(phrase, static_cast<int>(m) + 1);
                line += high ? "<span class=\"high\">" + kana + "</span>" : kana;
            }
            if (shown[g].Phrases[p].IsQuestion)
                line += "？";
        }
        if (shown[g].Ending)
            line += text::Utf16ToUtf8(std::u16string(1, shown[g].Ending));
    }
    return line;
}

} // namespace

std::optional<std::string> WorkedExample(int number, const catalogue::ProverbEntry& entry, const std::string& note)
{
    const std::vector<ShownGroup> shown = Splitter().Split(entry.SpeechText);
    // Built on the first call and reused by every later one.
    static speech::WordReader reader;
    // The parser reads the same speech text the Splitter cut, together with the written form.
    const Utterance parsed = speech::ReadSpokenText({entry.SpeechText, entry.WrittenForm}, reader);
    if (!SameShape(shown, parsed))
        return std::nullopt;
    // The note goes in unescaped because it is HTML; the written form, reading and speech text are
    // escaped.
    return "<tr><td class=\"proverb\"><span class=\"number\">" + std::to_string(number) + "</span><br/>"
        + Escape(entry.WrittenForm) + "<br/><span class=\"reading\">" + Escape(entry.Reading)
        + "</span></td>\n<td><p class=\"code\">" + Escape(entry.SpeechText) + "</p><p class=\"pitch\">"
        + PitchLine(shown, parsed) + "</p><p class=\"note\">" + note + "</p></td></tr>\n";
}

} // namespace mironea::notation
