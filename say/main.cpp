// mironea-say: speaks speech texts in the screensaver's notation, or writes them to a WAV file,
// so that users can hear the speech texts they add before the screensaver says them.
#include "platform/process/StandardStreams.h"
#include "platform/speech/Levelling.h"
#include "platform/speech/SpokenText.h"
#include "platform/speech/Synthesizer.h"
#include "platform/text/CodePage.h"
#include "platform/text/FileBytes.h"
#include "platform/text/Lines.h"
#include "platform/text/Utf.h"
#include "say/Playback.h"
#include "say/SkipMessages.h"
#include "say/WavFile.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace mironea;

// Returned when the synthesizer, the output file or playback fails, or when no text gives any
// sound.
constexpr int ExitFailure = 1;
// Returned after the usage text is printed, for any argument ParseArguments rejects.
constexpr int ExitUsage = 2;
// Silence put between two spoken texts. The gap in samples is SecondsBetweenTexts * rate; for
// example, at 16000 Hz it is 8000 zero samples.
constexpr double SecondsBetweenTexts = 0.5;

// Printed on standard error whenever ParseArguments gives no request, which also happens when no
// text is given and standard input is a terminal.
const char* const Usage = R"(使い方: mironea-say [-o ファイル.wav] [[-k 表記] "音声記号列" ...]

音声記号列をミロネアの声で読み上げます。-o を付けると、読み上げずに WAV ファイルに書き出します。
-k でその次の音声記号列の表記（漢字かな交じりの言葉）を渡すと、スクリーンセーバーと同じく
表記の単語の読みから伸ばす音を決めます。
音声記号列を省くと、標準入力の各行を順に読み上げます。行がタブを含むときは「表記<タブ>音声記号列」です。
「'」はシェルの引用符にもなるので、音声記号列は "..." で囲んでください。

例:
  mironea-say "ね'こに/こ'ばん"
  mironea-say -o ねこ.wav -k 猫に小判 "ね'こに/こ'ばん"
  sed -n '20~3p' ~/Documents/Kuorte/MironeaData/追加する言葉.txt | mironea-say

書き方: かな（発音どおりに、「は」は「わ」）、アクセントのある拍の直後に「'」、
アクセント句の区切りに「/」、短い間に「、」、文の終わりに「。」、疑問に「？」、伸ばす音に「ー」。
句の中の「おう」「えい」などは、表記があればその単語の読みに従い、なければ伸ばす音として読みます。
分けて読ませたいときは「+」を挟みます（おも+う）。
)";

// A speech text and the written form given with it, both UTF-8.
struct Text {
    std::string WrittenForm;
    std::string SpeechText;
};

// FromStandardInput is true exactly when the command line gave no texts.
struct Request {
    std::optional<std::string> OutputFile;
    std::vector<Text> Texts;
    bool FromStandardInput = false;
};

// Gives nullopt for any usage error: -o or -k without a value, a second -o, a second -k before its
// text, a -k left at the end, an unknown dash option, or no texts with a terminal on standard
// input. A -k applies only to the next text. For example, -k 猫 "ね'こ" "いぬ" gives ("猫", "ね'こ") and
// ("", "いぬ").
std::optional<Request> ParseArguments(int argc, char** argv)
{
    Request request;
    bool optionsEnded = false;
    std::optional<std::string> writtenForm;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // After "--", every argument is a speech text, even one such as "-o".
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "-o") {
            if (i + 1 >= argc || request.OutputFile)
                return std::nullopt;
            request.OutputFile = argv[++i];
        } else if (!optionsEnded && argument == "-k") {
            if (i + 1 >= argc || writtenForm)
                return std::nullopt;
            writtenForm = argv[++i];
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            return std::nullopt;
        } else {
            request.Texts.push_back({writtenForm.value_or(""), argument});
            writtenForm.reset();
        }
    }
    if (writtenForm)
        return std::nullopt; // a written form without its speech text
    request.FromStandardInput = request.Texts.empty();
    // Texts are read from standard input only when it is not a terminal, so a bare run shows the
    // usage text instead of waiting.
    if (request.FromStandardInput && isatty(STDIN_FILENO) != 0)
        return std::nullopt; // nothing given and nothing piped in: the user wants to know how
    return request;
}

// One text a line; a line with a tab holds the written form before it.
std::vector<Text> StandardInputTexts()
{
    // The whole input is read and decoded as one piece before it is split into lines.
    const std::string bytes{std::istreambuf_iterator<char>(std::cin), {}};
    std::vector<Text> texts;
    for (const std::string& line : text::SplitLines(text::DecodeToUtf8(bytes))) {
        if (line.empty())
            continue;
        // Only the first tab splits the line; any later tabs stay in the speech text.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            texts.push_back({"", line});
        else
            texts.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return texts;
}

} // namespace

int main(int argc, char** argv)
{
    process::OpenStandardStreams();
    const std::optional<Request> request = ParseArguments(argc, argv);
    if (!request) {
        std::cerr << Usage;
        return ExitUsage;
    }
    const std::vector<Text> texts = request->FromStandardInput ? StandardInputTexts() : request->Texts;

    speech::Synthesizer synthesizer;
    if (!synthesizer.Loaded()) {
        std::cerr << "mironea-say: 声のファイル " << speech::DefaultVoicePath
                  << " を読み込めません（Debian のパッケージ hts-voice-nitech-jp-atr503-m001 を入れてください）\n";
        return ExitFailure;
    }
    const int rate = synthesizer.SamplingRate();
    speech::WordReader reader;

    std::vector<std::int16_t> spoken;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        // Both strings go to the speech reader as UTF-16; the written form is empty when none was
        // given.
        const speech::SpokenText text{text::Utf8ToUtf16(texts[t].SpeechText), text::Utf8ToUtf16(texts[t].WrittenForm)};
        const speech::Utterance utterance = speech::ReadSpokenText(text, reader);
        // The "Nth text" prefix is added only when there are several texts, and it counts from 1.
        const std::string where
            = texts.size() > 1 ? std::to_string(t + 1) + "番目の「" + texts[t].SpeechText + "」の" : "";
        for (const std::string& message : say::SkipMessages(utterance))
            std::cerr << "mironea-say: " << where << message << '\n';
        const std::vector<std::int16_t> clip = speech::LevelledClip(synthesizer.Speak(utterance), rate);
        // A text that gives no sound adds nothing, not even a gap, so gaps only ever stand between
        // real clips.
        if (clip.empty())
            continue;
        // No gap goes before the first clip. resize pads the end with zero samples.
        if (!spoken.empty())
            spoken.resize(spoken.size() + static_cast<std::size_t>(SecondsBetweenTexts * rate), 0);
        spoken.insert(spoken.end(), clip.begin(), clip.end());
    }
    if (spoken.empty()) {
        std::cerr << "mironea-say: 読み上げる音がありません（音声記号列はかなで書きます）\n";
        return ExitFailure;
    }

    // With -o, the audio is only written to the file, never played.
    if (request->OutputFile) {
        std::string error;
        if (!text::WriteFileAtomically(*request->OutputFile, say::WavBytes(spoken, rate), &error)) {
            std::cerr << "mironea-say: " << error << '\n';
            return ExitFailure;
        }
        return 0;
    }
    std::string error;
    // On failure, error holds the reason, and the message points to -o as the other way out.
    if (!say::PlayToEnd(spoken, rate, error)) {
        std::cerr << "mironea-say: 音を出せません（" << error << "）。-o ファイル.wav で書き出せます\n";
        return ExitFailure;
    }
    return 0;
}
