// Reads the words of a written form (kanji and kana) with MeCab and a Debian dictionary of readings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mironea::speech {

// One word as the dictionary pronounces and classes it.
struct Word {
    // Katakana. A long vowel of the o or u row is "ー" ("障子" is "ショージ"), but one of the e row
    // is spelt "エイ" like two vowels ("先生" is "センセイ"), as the dictionaries do.
    std::u16string Pronunciation;
    std::u16string Written; // as the written form has it
    // The word fields of the voice's labels: part of speech, conjugation type and form ("xx": none).
    std::string PartOfSpeech = "xx";
    std::string ConjugationType = "xx";
    std::string ConjugationForm = "xx";
};

// Debian's dictionaries for MeCab, in the order they are tried.
inline const std::vector<std::string> DictionaryFolders = {
    "/var/lib/mecab/dic/naist-jdic",
    "/var/lib/mecab/dic/ipadic-utf8",
};

class WordReader {
public:
    // Opens the first dictionary of `folders` that MeCab can load; Loaded() tells whether one was.
    explicit WordReader(const std::vector<std::string>& folders = DictionaryFolders);
    ~WordReader();
    WordReader(const WordReader&) = delete;
    WordReader& operator=(const WordReader&) = delete;

    bool Loaded() const { return tagger_ != nullptr; }

    // The words of the text, punctuation and blanks left out. Nothing without a dictionary, or when
    // a word is not in it and is not written in kana either (its pronunciation is unknown).
    std::optional<std::vector<Word>> Read(const std::u16string& writtenForm);

private:
    struct Tagger;
    std::unique_ptr<Tagger> tagger_;
};

} // namespace mironea::speech
