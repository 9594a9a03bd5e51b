// Reads the words of a written form (kanji and kana) with MeCab and a Debian dictionary of readings.
#include "platform/speech/WordReader.h"

#include "platform/speech/KanaTable.h"
#include "platform/text/Utf.h"

#include <mecab.h>

#include <filesystem>
#include <sstream>
#include <string_view>

namespace mironea::speech {

namespace {

// The feature columns of naist-jdic and IPAdic: part of speech and its three subdivisions,
// conjugation type and form, base form, reading, pronunciation.
enum Column { Pos, PosDetail1, PosDetail2, PosDetail3, ConjugationType, ConjugationForm, BaseForm, Reading, Pronunciation };

// Splits MeCab's feature string at each comma. An empty field between two commas is kept, and a
// trailing comma adds no empty column. For example, "名詞,一般,*,*,*,*,猫,ネコ,ネコ" gives nine columns,
// with the pronunciation at index 8.
std::vector<std::string> Columns(const char* feature)
{
    std::vector<std::string> columns;
    std::istringstream stream(feature);
    std::string column;
    while (std::getline(stream, column, ','))
        columns.push_back(column);
    return columns;
}

// The voice's part-of-speech codes, from the dictionary's classes.
std::string PartOfSpeechCode(const std::vector<std::string>& c)
{
    // Read passes only features with at least six columns, so both of these indexes exist.
    const std::string& pos = c[Pos];
    const std::string& detail = c[PosDetail1];
    if (pos == "名詞") {
        if (detail == "固有名詞") return "18";
        if (detail == "数") return "05";
        if (detail == "非自立") return "22";
        if (detail == "サ変接続") return "03";
        if (detail == "代名詞") return "04";
        if (detail == "接尾") return "15";
        if (detail == "形容動詞語幹") return "19";
        // Any other noun subdivision, such as 一般, falls through to this code.
        return "02";
    }
    if (pos == "動詞")
        return detail == "非自立" ? "17" : detail == "接尾" ? "15" : "20";
    if (pos == "形容詞")
        return detail == "接尾" ? "15" : "01";
    if (pos == "助詞") {
        if (detail == "格助詞") return "13";
        if (detail == "係助詞") return "24";
        if (detail == "終助詞") return "14";
        if (detail == "接続助詞") return "12";
        if (detail == "副助詞") return "11";
        return "23";
    }
    if (pos == "助動詞") return "10";
    if (pos == "接続詞") return "08";
    if (pos == "接頭詞") return "16";
    if (pos == "副詞") return "06";
    if (pos == "連体詞") return "07";
    if (pos == "感動詞") return "09";
    if (pos == "フィラー") return "25";
    return "xx";
}

std::string ConjugationTypeCode(std::string_view type)
{
    // Types are matched by prefix because the dictionary adds a suffix after the class: "五段・カ行イ音便"
    // gives "1".
    if (type.starts_with("五段")) return "1";
    if (type.starts_with("一段")) return "3";
    if (type.starts_with("サ変")) return "4";
    if (type.starts_with("カ変")) return "5";
    if (type.starts_with("形容詞") || type.starts_with("特殊")) return "7";
    // "*" marks a word that does not conjugate. It is tested after the prefixes, and any type
    // still unmatched gives "6".
    if (type == "*") return "xx";
    return "6"; // the classical ones: ラ変, 四段, 上二, 下二 and the like
}

std::string ConjugationFormCode(std::string_view form)
{
    // Forms are also matched by prefix: "連用タ接続" gives "1".
    if (form.starts_with("未然")) return "0";
    if (form.starts_with("連用")) return "1";
    if (form.starts_with("基本")) return "2";
    if (form.starts_with("連体") || form.starts_with("体言")) return "3";
    if (form.starts_with("仮定")) return "4";
    if (form.starts_with("命令")) return "5";
    if (form == "*") return "xx";
    return "6";
}

bool IsKana(const std::u16string& text)
{
    // Each step either skips a "ー" or moves past the kana that MatchKana finds at that point, so
    // one unmatched unit makes the whole text false. "ネコ" is true and "猫" is false.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == u'ー') {
            ++i;
            continue;
        }
        const auto kana = MatchKana(std::u16string_view(text).substr(i));
        if (!kana)
            return false;
        i += kana->Length;
    }
    // Empty text is not kana, but text made only of "ー" is.
    return !text.empty();
}

} // namespace

// Wraps the MeCab type so that the header does not need mecab.h, and owns the tagger.
struct WordReader::Tagger {
    std::unique_ptr<MeCab::Tagger> Mecab;
};

WordReader::WordReader(const std::vector<std::string>& folders)
{
    // Folders are tried in order, and one without sys.dic is skipped before MeCab is asked. If no
    // folder works, tagger_ stays null, and Read returns nothing.
    for (const std::string& folder : folders) {
        if (!std::filesystem::exists(std::filesystem::path(folder) / "sys.dic"))
            continue;
        // An empty resource file: only the dictionary named here is read, whatever /etc/mecabrc says.
        const std::string arguments = "-r /dev/null -d " + folder;
        // A null tagger means this folder failed, so the next one is tried.
        if (MeCab::Tagger* tagger = MeCab::createTagger(arguments.c_str())) {
            tagger_ = std::make_unique<Tagger>(Tagger{std::unique_ptr<MeCab::Tagger>(tagger)});
            return;
        }
    }
}

WordReader::~WordReader() = default;

std::optional<std::vector<Word>> WordReader::Read(const std::u16string& writtenForm)
{
    if (!tagger_)
        return std::nullopt;
    // MeCab works on UTF-8, and each surface and pronunciation is converted back to UTF-16.
    const std::string text = text::Utf16ToUtf8(writtenForm);
    std::vector<Word> words;
    for (const MeCab::Node* node = tagger_->Mecab->parseToNode(text.c_str()); node != nullptr; node = node->next) {
        // The sentence's begin and end nodes carry no word.
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const std::vector<std::string> columns = Columns(node->feature);
        // A feature that stops before the conjugation form cannot be classed, so it is skipped.
        // Symbols (記号) are skipped as well, which is how punctuation and blanks drop out.
        if (columns.size() <= ConjugationForm || columns[Pos] == "記号")
            continue;
        Word word;
        // The surface is not NUL-terminated, so its length bounds it.
        word.Written = text::Utf8ToUtf16(std::string(node->surface, node->length));
        word.PartOfSpeech = PartOfSpeechCode(columns);
        word.ConjugationType = ConjugationTypeCode(columns[ConjugationType]);
        word.ConjugationForm = ConjugationFormCode(columns[ConjugationForm]);
        // The pronunciation column is used only when it exists and is not "*". Unknown words whose
        // feature ends earlier fall through to the written form.
        if (columns.size() > Pronunciation && columns[Pronunciation] != "*") {
            word.Pronunciation = text::Utf8ToUtf16(columns[Pronunciation]);
        } else {
            // A word the dictionary does not know is pronounced as written, if it is kana.
            word.Pronunciation = word.Written;
            // One word without a known pronunciation makes the whole reading fail, rather than
            // leaving a gap in the words.
            if (!IsKana(word.Pronunciation))
                return std::nullopt;
        }
        words.push_back(std::move(word));
    }
    // Text made only of punctuation gives an empty list, which differs from nothing.
    return words;
}

} // namespace mironea::speech
