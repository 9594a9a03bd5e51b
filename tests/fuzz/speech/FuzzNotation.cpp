// Feeds arbitrary UTF-16 text to the notation parser and the label writer; their shape must hold.
#include "platform/speech/Labels.h"

#include <cstdlib>
#include <cstring>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Takes the text between the first '-' and the first '+' of a label; for "a^b-k+o=c" the start is
// 4 and the length 1, giving "k".
std::string PhonemeOf(const std::string& label)
{
    const std::size_t start = label.find('-') + 1;
    return label.substr(start, label.find('+') - start);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An odd final byte is dropped: 5 input bytes give two UTF-16 units.
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * 2);
    const mironea::speech::Utterance utterance = mironea::speech::ParseNotation(text);
    // Expected label count: a silence at each end, one per gap between breath groups (groups minus
    // one, none when empty), then one per mora and one more when it has a consonant. E.g. two
    // groups with moras "ka" and "a" give 2 + 1 + 3 = 6.
    std::size_t phonemes = 2 + utterance.BreathGroups.size() - (utterance.Empty() ? 0 : 1);
    for (const auto& group : utterance.BreathGroups) {
        Require(!group.Phrases.empty());
        for (const auto& phrase : group.Phrases) {
            // A phrase's accent lies from 0 to its mora count inclusive.
            Require(phrase.MoraCount() > 0 && phrase.Accent >= 0 && phrase.Accent <= phrase.MoraCount());
            for (const auto& mora : phrase.Moras)
                phonemes += mora.Consonant.empty() ? 1 : 2;
        }
    }
    const std::vector<std::string> labels = mironea::speech::MakeLabels(utterance);
    // An empty utterance gives no labels at all, not just the two silences.
    Require(labels.empty() == utterance.Empty());
    if (!labels.empty()) {
        Require(labels.size() == phonemes);
        Require(PhonemeOf(labels.front()) == "sil" && PhonemeOf(labels.back()) == "sil");
    }
    return 0;
}
