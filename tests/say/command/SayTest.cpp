// mironea-say: its WAV files, its messages for skipped characters, and the program as a user runs it.
#include "platform/speech/Synthesizer.h"
#include "platform/text/Utf.h"
#include "say/SkipMessages.h"
#include "say/WavFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace mironea::say {
namespace {

namespace fs = std::filesystem;

// Reads `size` bytes from `at` as an unsigned little-endian number, shifting in the highest byte
// first; the bytes 80 BB 00 00 give 48000.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(WavFile, HoldsSixteenBitMonoPcm)
{
    // Three samples make 6 data bytes after the 44-byte header.
    const std::string wav = WavBytes({0, 1, -1}, 48000);
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out the 8 bytes of the "RIFF" tag and the size field itself.
    EXPECT_EQ(LittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(wav, 20, 2), 1u); // PCM
    EXPECT_EQ(LittleEndian(wav, 22, 2), 1u); // mono
    EXPECT_EQ(LittleEndian(wav, 24, 4), 48000u);
    // Byte rate = 48000 samples * 1 channel * 2 bytes = 96000.
    EXPECT_EQ(LittleEndian(wav, 28, 4), 96000u);
    EXPECT_EQ(LittleEndian(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(LittleEndian(wav, 40, 4), 6u);
    EXPECT_EQ(LittleEndian(wav, 44, 2), 0u);
    EXPECT_EQ(LittleEndian(wav, 46, 2), 1u);
    // The sample -1 is stored in 16-bit two's complement, so it reads back as 0xFFFF.
    EXPECT_EQ(LittleEndian(wav, 48, 2), 0xFFFFu);
}

TEST(SkipMessages, NameEachSkippedCharacterItsPlaceAndTheFix)
{
    // Positions count characters from 1: 鬼 1, space 3, the doubled apostrophe 7 and 8, the ー after
    // the slash 12, and a 13. The single apostrophe at 5 draws no message.
    const std::vector<std::string> messages
        = SkipMessages(speech::ParseNotation(text::Utf8ToUtf16("鬼に か'な''ぼー/ーa")));
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_TRUE(messages[0].starts_with("1文字目の「鬼」は読みません: 音声記号ではありません")) << messages[0];
    EXPECT_TRUE(messages[1].starts_with("3文字目の半角空白は読みません")) << messages[1];
    EXPECT_TRUE(messages[2].starts_with("7文字目の「'」は読みません: アクセント記号")) << messages[2];
    EXPECT_TRUE(messages[3].starts_with("8文字目の「'」は読みません")) << messages[3];
    EXPECT_TRUE(messages[4].starts_with("12文字目の「ー」は読みません: 「ー」の前に伸ばす母音がありません")) << messages[4];
    EXPECT_TRUE(messages[5].starts_with("13文字目の「a」は読みません")) << messages[5];
    // A well-formed reading yields no messages.
    EXPECT_TRUE(SkipMessages(speech::ParseNotation(u"おに'に/かな'ぼー")).empty());
}

// Status holds the exit code, or -1 when the program did not exit normally.
struct SayRun {
    int Status = -1;
    std::string Output; // standard error and standard output
};

// Runs the program from the distribution folder with a shell command line of ours.
SayRun RunSay(const std::string& arguments, const std::string& input = "")
{
    // With no input, standard input comes from /dev/null; otherwise printf feeds it, so callers
    // write printf escapes such as \x27 and \n. SDL_AUDIODRIVER=dummy selects SDL's dummy audio
    // driver, and 2>&1 merges standard error into the pipe.
    const std::string command = (input.empty() ? std::string("</dev/null ") : "printf '" + input + "' | ")
        + "SDL_AUDIODRIVER=dummy " + std::string(MIRONEA_DIST_DIR) + "/mironea-say " + arguments + " 2>&1";
    SayRun run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        run.Output += buffer;
    // pclose returns a wait status, which WIFEXITED and WEXITSTATUS decode.
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class SayProgram : public testing::Test {
protected:
    void SetUp() override
    {
        // Without the voice file the test is skipped, not failed.
        if (!fs::exists(speech::DefaultVoicePath))
            GTEST_SKIP() << "the HTS voice is not installed";
        std::string pattern = (fs::temp_directory_path() / "mironea-say-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so the pattern is passed as writable data and then
        // kept as the folder's name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        // folder_ stays empty when SetUp skipped, and then there is nothing to remove.
        if (!folder_.empty())
            fs::remove_all(folder_);
    }

    // Seconds of sound in a WAV file that mironea-say wrote.
    static double Seconds(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        const std::string wav{std::istreambuf_iterator<char>(in), {}};
        if (wav.size() < 44 || wav.substr(0, 4) != "RIFF")
            return 0;
        // Data bytes (offset 40) / 2 bytes per sample / sample rate (offset 24); 96000 bytes at
        // 48000 Hz is 1 second. A missing or short file gives 0.
        return static_cast<double>(LittleEndian(wav, 40, 4)) / 2 / LittleEndian(wav, 24, 4);
    }

    fs::path folder_;
};

TEST_F(SayProgram, WritesTheSpeechToAWavFile)
{
    const fs::path wav = folder_ / "ねこ.wav";
    const SayRun run = RunSay("-o '" + wav.string() + "' \"ね'こに/こ'ばん\"");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output, "");
    EXPECT_GT(Seconds(wav), 0.8);
    EXPECT_LT(Seconds(wav), 3.0);
}

TEST_F(SayProgram, SpeaksOnTheAudioDevice)
{
    const SayRun run = RunSay("\"ね'こ\"");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_TRUE(fs::is_empty(folder_));
}

TEST_F(SayProgram, SaysWhichCharactersItSkipsAndSpeaksTheRest)
{
    const fs::path wav = folder_ / "skipped.wav";
    const SayRun run = RunSay("-o '" + wav.string() + "' \"猫に/こ'ばん\"");
    EXPECT_EQ(run.Status, 0);
    // A skipped character is reported with the program's name as a prefix, yet the run still
    // succeeds and the rest is spoken.
    EXPECT_NE(run.Output.find("mironea-say: 1文字目の「猫」は読みません"), std::string::npos) << run.Output;
    EXPECT_GT(Seconds(wav), 0.5);
}

TEST_F(SayProgram, ReadsOneTextPerLineFromStandardInput)
{
    const fs::path one = folder_ / "one.wav";
    const fs::path two = folder_ / "two.wav";
    // The second input has CRLF endings and a blank line between its two texts; its WAV must be at
    // least 0.8 s longer than the first.
    EXPECT_EQ(RunSay("-o '" + one.string() + "'", "ね\\x27こに\\n").Status, 0);
    EXPECT_EQ(RunSay("-o '" + two.string() + "'", "ね\\x27こに\\r\\n\\nこ\\x27ばん\\r\\n").Status, 0);
    EXPECT_GT(Seconds(two), Seconds(one) + 0.8);
}

TEST_F(SayProgram, RefusesWhatItCannotDoAndWritesNothing)
{
    const fs::path wav = folder_ / "none.wav";
    // Exit status 1 means nothing could be spoken or written. Exit status 2 with the usage text
    // means an unknown option, a missing -o value, or -o given twice.
    const SayRun nothing = RunSay("-o '" + wav.string() + "' 猫");
    EXPECT_EQ(nothing.Status, 1);
    EXPECT_NE(nothing.Output.find("読み上げる音がありません"), std::string::npos) << nothing.Output;
    EXPECT_FALSE(fs::exists(wav));

    const SayRun missingFolder = RunSay("-o '" + (folder_ / "no/such/folder.wav").string() + "' ねこ");
    EXPECT_EQ(missingFolder.Status, 1);
    EXPECT_NE(missingFolder.Output.find("mironea-say: "), std::string::npos);

    for (const std::string arguments : {"-x ねこ", "-o", "-o a.wav -o b.wav ねこ"}) {
        const SayRun usage = RunSay(arguments);
        EXPECT_EQ(usage.Status, 2) << arguments;
        EXPECT_NE(usage.Output.find("使い方: mironea-say"), std::string::npos) << arguments;
    }
    // None of the failing runs left a file in the folder.
    EXPECT_TRUE(fs::is_empty(folder_));
}

} // namespace
} // namespace mironea::say
