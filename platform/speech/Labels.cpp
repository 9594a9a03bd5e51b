// Turns a parsed speech text into the full-context labels that the HTS voice was trained on.
#include "platform/speech/Labels.h"

#include "platform/speech/Devoicing.h"

namespace mironea::speech {

namespace {

// Written wherever a field has no value: beyond either end of the phoneme list, for a missing
// neighbour phrase or group, or for a word that is not known.
const std::string Unknown = "xx";

std::string Num(int value)
{
    return std::to_string(value);
}

// Where an accent phrase stands in its breath group.
struct PhrasePlace {
    // Points into the utterance's breath groups, so the writer must not outlive the utterance it
    // was built from.
    const AccentPhrase* Phrase = nullptr;
    // A 0-based index into groups_.
    int Group = 0;
    int IndexInGroup = 0; // 0-based
    int FirstMoraInGroup = 0; // 1-based
};

// Where a breath group stands in the utterance.
struct GroupPlace {
    int PhraseCount = 0;
    int MoraCount = 0;
    int FirstPhrase = 0; // 1-based
    int FirstMora = 0; // 1-based
};

// One phoneme with what surrounds it. Phrase is -1 for silence and pauses.
struct Segment {
    std::string Phoneme;
    int Phrase = -1;
    int MoraInPhrase = 0; // 1-based
    int PhraseBefore = -1;
    int PhraseAfter = -1;
    int GroupBefore = -1;
    int GroupAfter = -1;
    int Word = -1; // indices into Utterance::Words; -1: none or not known
    int WordBefore = -1;
    int WordAfter = -1;
};

// Everything is computed in the constructor. PlaceGroups must run before LayOutSegments, because
// laying out reads phrases_, groups_ and devoiced_. LayOutSegments takes front() and back() of
// phrases_, so the utterance must hold at least one phrase.
class LabelWriter {
public:
    explicit LabelWriter(const Utterance& utterance)
        : words_(utterance.Words)
    {
        PlaceGroups(utterance);
        LayOutSegments();
    }

    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (std::size_t i = 0; i < segments_.size(); ++i)
            labels.push_back(Label(static_cast<int>(i)));
        return labels;
    }

    const std::vector<int>& VowelLabels() const { return vowelLabels_; }

private:
    // Devoicing flags are appended group by group, so devoiced_ ends up with one flag per mora
    // across the utterance, in the order LayOutSegments reads them. Example: groups of 3+4 moras
    // then 2 give GroupPlaces {2,7,1,1} and {1,2,3,8}, and phrase FirstMoraInGroup values 1, 4 and
    // 1.
    void PlaceGroups(const Utterance& utterance)
    {
        for (const BreathGroup& group : utterance.BreathGroups) {
            const std::vector<bool> devoiced = DevoicedMoras(group);
            devoiced_.insert(devoiced_.end(), devoiced.begin(), devoiced.end());
            GroupPlace place{static_cast<int>(group.Phrases.size()), group.MoraCount(),
                static_cast<int>(phrases_.size()) + 1, moraCount_ + 1};
            int moraInGroup = 1;
            for (std::size_t i = 0; i < group.Phrases.size(); ++i) {
                phrases_.push_back(
                    {&group.Phrases[i], static_cast<int>(groups_.size()), static_cast<int>(i), moraInGroup});
                moraInGroup += group.Phrases[i].MoraCount();
            }
            moraCount_ += place.MoraCount;
            groups_.push_back(place);
        }
    }

    // The result is "sil", then each phrase's consonant and vowel segments, with a "pau" before
    // the first phrase of every group after the first, then "sil".
    void LayOutSegments()
    {
        const int lastPhrase = static_cast<int>(phrases_.size()) - 1;
        const int lastGroup = static_cast<int>(groups_.size()) - 1;
        // The leading silence sees phrase 0 and group 0 as what follows it, and the first word of
        // the first phrase as the next word.
        segments_.push_back({"sil", -1, 0, -1, 0, -1, 0, -1, -1, FirstWord(phrases_.front())});
        std::size_t moraIndex = 0;
        for (int p = 0; p <= lastPhrase; ++p) {
            const PhrasePlace& place = phrases_[p];
            // A pause sits only where a new breath group begins. Its neighbours are the phrases
            // and groups on either side, and the words at the edges of those phrases.
            if (p > 0 && place.IndexInGroup == 0)
                segments_.push_back({"pau", -1, 0, p - 1, p, place.Group - 1, place.Group, -1,
                    LastWord(phrases_[p - 1]), FirstWord(place)});
            // For the first group this is -1, which the label fields write as "xx".
            const int groupBefore = place.Group - 1;
            const int groupAfter = place.Group < lastGroup ? place.Group + 1 : -1;
            const int phraseAfter = p < lastPhrase ? p + 1 : -1;
            for (int m = 0; m < place.Phrase->MoraCount(); ++m) {
                const Mora& mora = place.Phrase->Moras[m];
                // PhraseBefore is p-1 even across a pause, so phrases in different groups still
                // count as neighbours; NeighbourPhrase marks them as not joined. Consonant and
                // vowel share every field except the phoneme.
                Segment segment{"", p, m + 1, p - 1, phraseAfter, groupBefore, groupAfter, mora.Word,
                    Neighbour(mora.Word, -1), Neighbour(mora.Word, +1)};
                // Bare vowels, "N" and "cl" have no consonant segment, so they yield a single
                // segment each.
                if (!mora.Consonant.empty()) {
                    segment.Phoneme = mora.Consonant;
                    segments_.push_back(segment);
                }
                // The voice knows a devoiced vowel by its capital letter.
                vowelLabels_.push_back(static_cast<int>(segments_.size()));
                // moraIndex advances over all phrases of all groups, matching the order in which
                // PlaceGroups concatenated the devoicing flags.
                segment.Phoneme = devoiced_[moraIndex++] ? VoicelessVowel(mora.Vowel) : mora.Vowel;
                segments_.push_back(segment);
            }
        }
        segments_.push_back({"sil", -1, 0, lastPhrase, -1, lastGroup, -1, -1, LastWord(phrases_.back()), -1});
    }

    // The word before (-1) or after (+1) a known word; -1 when there is none.
    int Neighbour(int word, int step) const
    {
        // An unknown word (-1) stays unknown, and stepping off either end gives -1. With 3 words,
        // word 0 at step -1 and word 2 at step +1 both give -1.
        const int neighbour = word + step;
        return word >= 0 && neighbour >= 0 && neighbour < static_cast<int>(words_.size()) ? neighbour : -1;
    }
    // These may return -1 when the phrase's edge mora belongs to no known word.
    static int FirstWord(const PhrasePlace& place) { return place.Phrase->Moras.front().Word; }
    static int LastWord(const PhrasePlace& place) { return place.Phrase->Moras.back().Word; }

    // A word's part of speech, conjugation type and form, with the separators of its field.
    std::string WordField(int word, char first, char second) const
    {
        // An unknown word keeps the field's separators. For example, the B field becomes
        // "xx-xx_xx".
        if (word < 0)
            return Unknown + first + Unknown + second + Unknown;
        const Word& w = words_[word];
        return w.PartOfSpeech + first + w.ConjugationType + second + w.ConjugationForm;
    }

    // The label takes the phonemes two either side of segment i. The K field, counting groups,
    // phrases and moras of the whole utterance, is the same on every label.
    std::string Label(int i) const
    {
        const Segment& s = segments_[i];
        return PhonemeAt(i - 2) + "^" + PhonemeAt(i - 1) + "-" + s.Phoneme + "+" + PhonemeAt(i + 1) + "="
            + PhonemeAt(i + 2) + "/A:" + MoraField(s) + "/B:" + WordField(s.WordBefore, '-', '_')
            + "/C:" + WordField(s.Word, '_', '+') + "/D:" + WordField(s.WordAfter, '+', '_')
            + "/E:" + PreviousPhraseField(s) + "/F:" + PhraseField(s) + "/G:" + NextPhraseField(s)
            + "/H:" + GroupSummary(s.GroupBefore) + "/I:" + GroupField(s) + "/J:" + GroupSummary(s.GroupAfter)
            + "/K:" + Num(static_cast<int>(groups_.size())) + "+" + Num(static_cast<int>(phrases_.size())) + "-"
            + Num(moraCount_);
    }

    std::string PhonemeAt(int i) const
    {
        // Indices before the first "sil" or after the last one read as "xx".
        return i >= 0 && i < static_cast<int>(segments_.size()) ? segments_[i].Phoneme : Unknown;
    }

    // Heiban phrases are labelled as if the fall came after their last mora, as the voice expects.
    static int AccentOf(const AccentPhrase& phrase) { return phrase.Accent == 0 ? phrase.MoraCount() : phrase.Accent; }

    // The three numbers are the mora's distance from the accent nucleus, its position from the
    // front, and its position from the back. For a 4-mora phrase with accent 2, mora 1 gives
    // "-1+1+4" and mora 3 gives "1+3+2". A 4-mora heiban phrase is taken as accent 4, so its mora
    // 4 gives "0+4+1".
    std::string MoraField(const Segment& s) const
    {
        if (s.Phrase < 0)
            return "xx+xx+xx";
        const AccentPhrase& phrase = *phrases_[s.Phrase].Phrase;
        return Num(s.MoraInPhrase - AccentOf(phrase)) + "+" + Num(s.MoraInPhrase) + "+"
            + Num(phrase.MoraCount() - s.MoraInPhrase + 1);
    }

    // Moras, accent and question flag of a neighbouring phrase; then whether no pause lies between.
    std::string NeighbourPhrase(int neighbour, const Segment& s, char separator, char questionSeparator) const
    {
        if (neighbour < 0)
            return Unknown + "_" + Unknown + questionSeparator + Unknown + "_" + Unknown + separator + Unknown;
        const AccentPhrase& phrase = *phrases_[neighbour].Phrase;
        std::string joined = Unknown;
        // "1" when both phrases are in the same breath group, "0" when a pause lies between. It is
        // "xx" when the current segment is itself "sil" or "pau" and so has no phrase.
        if (s.Phrase >= 0)
            joined = phrases_[neighbour].Group == phrases_[s.Phrase].Group ? "1" : "0";
        // The fourth subfield is always written "xx".
        return Num(phrase.MoraCount()) + "_" + Num(AccentOf(phrase)) + questionSeparator
            + Num(phrase.IsQuestion ? 1 : 0) + "_" + Unknown + separator + joined;
    }

    std::string PreviousPhraseField(const Segment& s) const { return NeighbourPhrase(s.PhraseBefore, s, '-', '!'); }
    std::string NextPhraseField(const Segment& s) const { return NeighbourPhrase(s.PhraseAfter, s, '_', '%'); }

    // Example: the second phrase of a 2-phrase, 7-mora group, with 4 moras and no accent mark,
    // gives "4_4#0_xx@2_1|4_4". Its place in the group is counted from the front and from the
    // back, both in phrases and in moras.
    std::string PhraseField(const Segment& s) const
    {
        if (s.Phrase < 0)
            return "xx_xx#xx_xx@xx_xx|xx_xx";
        const PhrasePlace& place = phrases_[s.Phrase];
        const GroupPlace& group = groups_[place.Group];
        return Num(place.Phrase->MoraCount()) + "_" + Num(AccentOf(*place.Phrase)) + "#"
            + Num(place.Phrase->IsQuestion ? 1 : 0) + "_xx@" + Num(place.IndexInGroup + 1) + "_"
            + Num(group.PhraseCount - place.IndexInGroup) + "|" + Num(place.FirstMoraInGroup) + "_"
            + Num(group.MoraCount - place.FirstMoraInGroup + 1);
    }

    // The phrase and mora counts of a neighbouring breath group, or "xx_xx" where there is none.
    std::string GroupSummary(int group) const
    {
        if (group < 0)
            return "xx_xx";
        return Num(groups_[group].PhraseCount) + "_" + Num(groups_[group].MoraCount);
    }

    // Example: the second group of an utterance of 3 phrases and 9 moras, holding 1 phrase and 2
    // moras from mora 8, gives "1-2@2+1&3-1|8+2".
    std::string GroupField(const Segment& s) const
    {
        if (s.Phrase < 0)
            return "xx-xx@xx+xx&xx-xx|xx+xx";
        const int index = phrases_[s.Phrase].Group;
        const GroupPlace& group = groups_[index];
        const int phraseCount = static_cast<int>(phrases_.size());
        return Num(group.PhraseCount) + "-" + Num(group.MoraCount) + "@" + Num(index + 1) + "+"
            + Num(static_cast<int>(groups_.size()) - index) + "&" + Num(group.FirstPhrase) + "-"
            + Num(phraseCount - group.FirstPhrase + 1) + "|" + Num(group.FirstMora) + "+"
            + Num(moraCount_ - group.FirstMora + 1);
    }

    // Only "i" and "u" are ever devoiced, since DevoicedMoras flags high vowels only. Any other
    // vowel reaching here becomes "U".
    static std::string VoicelessVowel(const std::string& vowel)
    {
        return vowel == "i" ? "I" : "U";
    }

    // A reference into the utterance, which must outlive the writer.
    const std::vector<Word>& words_;
    std::vector<PhrasePlace> phrases_;
    std::vector<GroupPlace> groups_;
    std::vector<Segment> segments_;
    std::vector<bool> devoiced_; // per mora of the utterance, in order
    std::vector<int> vowelLabels_; // per mora of the utterance, in order
    int moraCount_ = 0;
};

} // namespace

// The Empty() check comes first because LabelWriter reads the first and last phrase.
std::vector<std::string> MakeLabels(const Utterance& utterance)
{
    if (utterance.Empty())
        return {};
    return LabelWriter(utterance).Labels();
}

// The same layout runs again, so the indices line up with MakeLabels' output for the same
// utterance.
std::vector<int> VowelLabels(const Utterance& utterance)
{
    if (utterance.Empty())
        return {};
    return LabelWriter(utterance).VowelLabels();
}

} // namespace mironea::speech
