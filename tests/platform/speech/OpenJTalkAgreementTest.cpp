// Our labels agree with Open JTalk's, devoiced vowels included, for the same pronunciation, phrasing
// and accents.
#include "platform/speech/Labels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace mironea::speech {
namespace {

namespace fs = std::filesystem;

const fs::path OpenJTalk = "/usr/bin/open_jtalk";
const fs::path Dictionary = "/var/lib/mecab/dic/open-jtalk/naist-jdic";
const fs::path Voice = "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice";

struct OpenJTalkResult {
    std::string Pronunciation; // katakana of the text analysis, UTF-8
    std::vector<std::string> Labels; // full-context labels without timing
};

// Runs open_jtalk on text and reads its trace.
std::optional<OpenJTalkResult> RunOpenJTalk(const std::string& text)
{
    std::string folderPattern = (fs::temp_directory_path() / "mironea-openjtalk-XXXXXX").string();
    if (mkdtemp(folderPattern.data()) == nullptr)
        return std::nullopt;
    const fs::path folder = folderPattern;
    std::ofstream(folder / "in.txt") << text << '\n';
    const std::string command = OpenJTalk.string() + " -x " + Dictionary.string() + " -m " + Voice.string() + " -ot "
        + (folder / "trace").string() + " " + (folder / "in.txt").string() + " >/dev/null 2>&1";
    std::optional<OpenJTalkResult> result;
    if (std::system(command.c_str()) == 0) {
        result.emplace();
        std::ifstream trace(folder / "trace");
        std::string line;
        std::string section;
        while (std::getline(trace, line)) {
            if (line.starts_with("["))
                section = line;
            else if (line.empty())
                section.clear();
            else if (section == "[Text analysis result]")
                result->Pronunciation += [&] { // the tenth field of the word line
                    std::istringstream fields(line);
                    std::string field;
                    for (int i = 0; i < 10; ++i)
                        std::getline(fields, field, ',');
                    return field;
                }();
            else if (section == "[Output label]")
                result->Labels.push_back(line.substr(line.rfind(' ') + 1));
        }
    }
    fs::remove_all(folder);
    return result;
}

std::u16string Utf16(const std::string& utf8)
{
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3; // no text here lies beyond the BMP
        unsigned code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text += static_cast<char16_t>(code);
        i += length;
    }
    return text;
}

// The spoken moras of a katakana pronunciation: small kana join the kana before them.
std::vector<std::u16string> KatakanaMoras(const std::u16string& pronunciation)
{
    const std::u16string small = u"ァィゥェォャュョヮ";
    std::vector<std::u16string> moras;
    for (char16_t ch : pronunciation) {
        const bool kana = (ch >= u'ァ' && ch <= u'ヶ') || ch == u'ー';
        if (!kana)
            continue; // punctuation and the devoicing mark
        if (small.find(ch) != std::u16string::npos && !moras.empty())
            moras.back() += ch;
        else
            moras.push_back(std::u16string(1, ch));
    }
    return moras;
}

std::string Field(const std::string& label, const std::string& name)
{
    const std::size_t start = label.find("/" + name + ":") + name.size() + 2;
    return label.substr(start, label.find('/', start) - start);
}

std::vector<int> Numbers(const std::string& field)
{
    std::vector<int> numbers;
    std::string digits;
    for (char ch : field + "_") {
        if (std::isdigit(static_cast<unsigned char>(ch)) != 0) {
            digits += ch;
        } else if (!digits.empty()) {
            numbers.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    return numbers;
}

// Writes Open JTalk's analysis in our notation: its accent phrases, accents and pauses, spelt with
// its own pronunciation.
std::u16string NotationOf(const OpenJTalkResult& result)
{
    const std::vector<std::u16string> moras = KatakanaMoras(Utf16(result.Pronunciation));
    std::u16string notation;
    std::size_t next = 0;
    std::string lastPhrase;
    for (const std::string& label : result.Labels) {
        const std::string phoneme = label.substr(label.find('-') + 1, label.find('+') - label.find('-') - 1);
        if (phoneme == "pau") {
            notation += u"、";
            continue;
        }
        const std::string phrase = Field(label, "F") + Field(label, "I");
        if (phoneme == "sil" || phrase == lastPhrase)
            continue;
        if (!lastPhrase.empty() && notation.back() != u'、')
            notation += u"/";
        lastPhrase = phrase;
        const std::vector<int> f = Numbers(Field(label, "F")); // moras, accent, question, ...
        for (int m = 1; m <= f[0] && next < moras.size(); ++m) {
            // Open JTalk spells a long vowel "ー"; a vowel kana it keeps is its own mora.
            if (m > 1 && (moras[next] == u"ウ" || moras[next] == u"イ"))
                notation += u"+";
            notation += moras[next++];
            if (m == f[1])
                notation += u"'";
        }
        if (f[2] == 1)
            notation += u"？";
    }
    EXPECT_EQ(next, moras.size()) << "the pronunciation and the labels disagree on the moras";
    return notation;
}

// The label without its word fields, which we leave unknown.
std::string Comparable(const std::string& label)
{
    return label.substr(0, label.find("/A:")) + "/A:" + Field(label, "A") + label.substr(label.find("/E:"));
}

class OpenJTalkAgreement : public testing::TestWithParam<std::string> { };

TEST_P(OpenJTalkAgreement, LabelsMatchFieldByField)
{
    if (!fs::exists(OpenJTalk) || !fs::exists(Dictionary) || !fs::exists(Voice))
        GTEST_SKIP() << "open_jtalk with its dictionary and voice is not installed";
    const std::optional<OpenJTalkResult> theirs = RunOpenJTalk(GetParam());
    ASSERT_TRUE(theirs && !theirs->Labels.empty()) << "open_jtalk failed on " << GetParam();

    const std::u16string notation = NotationOf(*theirs);
    const std::vector<std::string> ours = MakeLabels(ParseNotation(notation));

    ASSERT_EQ(ours.size(), theirs->Labels.size());
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(Comparable(ours[i]), Comparable(theirs->Labels[i])) << "label " << i << " of " << GetParam();
}

// Proverbs with long vowels, "っ", "ん", palatal moras, pauses, a sentence end, a question, and
// devoiced vowels.
INSTANTIATE_TEST_SUITE_P(Proverbs, OpenJTalkAgreement,
    testing::Values("鬼に金棒", "猿も木から落ちる", "うそも方便", "旅は道連れ、世は情け", "医者の不養生",
        "壁に耳あり。障子に目あり", "能ある鷹は爪を隠す", "口八丁手八丁", "大男総身に知恵が回りかね",
        "青は藍より出でて、藍より青し", "引かれ者の小唄", "瓢箪から駒", "河童の川流れ", "一挙両得", "窮鼠猫を噛む",
        "蓼食う虫も好き好き", "鬼に金棒ですか？", "明日は明日の風が吹く", "好きこそものの上手なれ", "聞いて極楽見て地獄",
        "後悔先に立たず", "ありがとうございます", "頭隠して尻隠さず", "人を見たら泥棒と思え", "急いては事を仕損じる",
        "下手の考え休むに似たり", "悪銭身につかず", "口は災いの元", "失敗は成功のもと", "竹馬の友"));

} // namespace
} // namespace mironea::speech
