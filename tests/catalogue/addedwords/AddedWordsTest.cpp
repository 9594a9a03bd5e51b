// Loading the user's added proverbs from their text file.
#include "screensaver/catalogue/AddedWords.h"

#include "platform/text/Utf.h"
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/stat.h>

namespace mironea::catalogue {
namespace {

using Lines = std::vector<std::string>;

// Holds a loaded entry as UTF-8 so cases can be written as plain literals and compared with the
// defaulted ==. Its fields follow the file's line order: written form, reading, speech text.
struct Entry {
    std::string writtenForm;
    std::string reading;
    std::string speechText;
    bool operator==(const Entry&) const = default;
};

// gtest finds this overload by argument-dependent lookup, so failure messages show the three texts
// instead of raw bytes.
void PrintTo(const Entry& e, std::ostream* os)
{
    *os << "{" << e.writtenForm << " | " << e.reading << " | " << e.speechText << "}";
}

// Turns each UTF-16 field that LoadAddedWords returns into UTF-8, keeping the loader's order.
std::vector<Entry> Load(const std::filesystem::path& file)
{
    std::vector<Entry> entries;
    for (const auto& e : LoadAddedWords(file))
        entries.push_back(
            {text::Utf16ToUtf8(e.WrittenForm), text::Utf16ToUtf8(e.Reading), text::Utf16ToUtf8(e.SpeechText)});
    return entries;
}

// The 17 header lines; they may hold anything, even lines that look like entries.
Lines Header()
{
    // The first four lines are shaped like a title and an entry, so a loader that read entries
    // inside the header would fail the cases below.
    Lines header{"追加する言葉", "猿も木から落ちる", "さるもきからおちる", "サ'ルモ/キカラ/オチ'ル"};
    // Pads with numbered comment lines: the four given lines are followed by "# 4" through "# 16",
    // 17 lines in all.
    while (header.size() < 17)
        header.push_back("# " + std::to_string(header.size()));
    return header;
}

// Every line, the last included, gets the break appended, so each file ends on a line break.
std::string Join(const Lines& lines, std::string_view lineBreak)
{
    std::string text;
    for (const auto& line : lines)
        text += line + std::string(lineBreak);
    return text;
}

// The body follows the fixed 17-line header. The encoding test passes "\r\n" or "\r" to check
// other line breaks.
std::string FileText(const Lines& body, std::string_view lineBreak = "\n")
{
    Lines all = Header();
    all.insert(all.end(), body.begin(), body.end());
    return Join(all, lineBreak);
}

// Repeats the whole string, so a base kana with its combining mark is repeated as a pair.
std::string Repeat(std::string_view s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// One entry's three lines in file order.
const Lines Saru = {"猿も木から落ちる", "さるもきからおちる", "サ'ルモ/キカラ/オチ'ル"};
const Entry SaruEntry = {Saru[0], Saru[1], Saru[2]};
const Entry NekoEntry = {"猫に小判", "ねこにこばん", "ネ'コニ/コバン"};

// Concatenates the groups in the order given, which is the order the loader must return them.
Lines Body(std::initializer_list<Lines> groups)
{
    Lines body;
    for (const auto& group : groups)
        body.insert(body.end(), group.begin(), group.end());
    return body;
}

// The inverse of the loader for one entry: its three lines in file order.
Lines Group(const Entry& e)
{
    return {e.writtenForm, e.reading, e.speechText};
}

struct AddedWordsCase {
    const char* name;
    // The lines after the 17 header lines.
    Lines body; // the lines after the 17 header lines
    std::vector<Entry> expected;
};

// Only the name is printed, so parameterized failures are labelled by case.
void PrintTo(const AddedWordsCase& c, std::ostream* os)
{
    *os << c.name;
}

class AddedWordsTest : public testing::TestWithParam<AddedWordsCase> { };

// Each case writes its file under the loader's own file name in a fresh scratch folder and expects
// exactly these entries in order.
TEST_P(AddedWordsTest, Loads)
{
    test::ScratchFolder folder;
    EXPECT_EQ(Load(folder.Write(AddedWordsFileName, FileText(GetParam().body))), GetParam().expected);
}

// Names count file lines. Lines19 is 17 plus 2, so an incomplete group gives nothing, and Lines22
// drops its unfinished second group. A group whose written form or reading is empty or one blank
// is skipped, and the next three lines are read as an entry. Two blanks, surrounding blanks and an
// empty speech text are kept. The written-form limit of 60 counts characters, not UTF-16 units: 59
// あ plus 𠮷 is 61 units and passes, while 61 emoji are refused.
INSTANTIATE_TEST_SUITE_P(Cases, AddedWordsTest,
    testing::Values(AddedWordsCase{"NoBody", {}, {}}, AddedWordsCase{"Lines19", {Saru[0], Saru[1]}, {}},
        AddedWordsCase{"Lines20", Saru, {SaruEntry}},
        AddedWordsCase{"Lines21WithBlankLastLine", Body({Saru, {""}}), {SaruEntry}},
        AddedWordsCase{"Lines22", Body({Saru, {"猫に小判", "ねこにこばん"}}), {SaruEntry}},
        AddedWordsCase{"TwoGroupsInOrder", Body({Group(NekoEntry), Saru}), {NekoEntry, SaruEntry}},
        AddedWordsCase{"EmptyReadingSkippedNextTakesItsPlace", Body({{"犬", "", "イヌ"}, Saru}), {SaruEntry}},
        AddedWordsCase{"HalfWidthBlankReading", Body({{"犬", " ", "イヌ"}, Saru}), {SaruEntry}},
        AddedWordsCase{"FullWidthBlankReading", Body({{"犬", "　", "イヌ"}, Saru}), {SaruEntry}},
        AddedWordsCase{"TwoBlanksReadingAccepted", {"犬", "  ", "イヌ"}, {{"犬", "  ", "イヌ"}}},
        AddedWordsCase{"EmptyWrittenForm", Body({{"", "いぬ", "イヌ"}, Saru}), {SaruEntry}},
        AddedWordsCase{"HalfWidthBlankWrittenForm", {" ", "いぬ", "イヌ"}, {}},
        AddedWordsCase{"FullWidthBlankWrittenForm", {"　", "いぬ", "イヌ"}, {}},
        AddedWordsCase{"BlanksAroundKept", {" 犬 ", "い ぬ", " "}, {{" 犬 ", "い ぬ", " "}}},
        AddedWordsCase{"EmptySpeechTextAccepted", {"犬", "いぬ", ""}, {{"犬", "いぬ", ""}}},
        AddedWordsCase{"WrittenForm60Units", {Repeat("あ", 60), "あ", ""}, {{Repeat("あ", 60), "あ", ""}}},
        AddedWordsCase{"WrittenForm61Units", Body({{Repeat("あ", 61), "あ", ""}, Saru}), {SaruEntry}},
        // Characters, not UTF-16 units: 𠮷 and 😀 take two units, か with its combining mark two.
        AddedWordsCase{"WrittenForm60CharactersOf61Units", {Repeat("あ", 59) + "𠮷", "あ", ""},
            {{Repeat("あ", 59) + "𠮷", "あ", ""}}},
        AddedWordsCase{
            "WrittenForm60MarkedCharacters", {Repeat("か\u3099", 60), "あ", ""}, {{Repeat("か\u3099", 60), "あ", ""}}},
        AddedWordsCase{"WrittenForm61CharactersWithEmoji", Body({{Repeat("😀", 61), "あ", ""}, Saru}), {SaruEntry}}),
    [](const auto& param) { return std::string(param.param.name); });

// Converts UTF-8 to CP932 with iconv. A CP932 character takes at most two bytes and each input
// character at least one, so twice the input size is room enough.
std::string ToShiftJis(const std::string& utf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    EXPECT_NE(result, static_cast<std::size_t>(-1));
    // outLeft is the unused tail of the buffer, and cutting it leaves only the converted bytes.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(AddedWordsEncodingTest, EveryEncodingAndLineBreakGivesTheSameEntries)
{
    test::ScratchFolder folder;
    const Lines body = Body({Saru, Group(NekoEntry)});
    const std::vector<Entry> expected = {SaruEntry, NekoEntry};
    const std::string shiftJisCrLf = ToShiftJis(FileText(body, "\r\n"));
    // If the conversion left the bytes unchanged, the Shift JIS load would only repeat the UTF-8
    // check.
    ASSERT_NE(shiftJisCrLf, FileText(body, "\r\n"));

    // CP932 with CRLF, UTF-8 with LF, UTF-8 with a byte order mark and CRLF, and UTF-8 with bare
    // CR must all give the same two entries.
    EXPECT_EQ(Load(folder.Write("sjis.txt", shiftJisCrLf)), expected);
    EXPECT_EQ(Load(folder.Write("utf8.txt", FileText(body))), expected);
    EXPECT_EQ(Load(folder.Write("bom.txt", "\xEF\xBB\xBF" + FileText(body, "\r\n"))), expected);
    EXPECT_EQ(Load(folder.Write("cr.txt", FileText(body, "\r"))), expected);
}

// Whatever follows a NUL is ignored: a UTF-8 entry, its CP932 form or stray bytes. This holds for
// both a UTF-8 file and a CP932 file, so those bytes cannot sway the encoding chosen for the text
// before the NUL.
TEST(AddedWordsEncodingTest, NulEndsTheFileBeforeItsEncodingIsDecided)
{
    test::ScratchFolder folder;
    const std::string nul(1, '\0');
    const std::string neko = Join(Group(NekoEntry), "\n");
    for (const std::string& after : {neko, ToShiftJis(neko), std::string("\xFF\xFE garbage")}) {
        EXPECT_EQ(Load(folder.Write(AddedWordsFileName, FileText(Saru) + nul + after)), std::vector<Entry>{SaruEntry});
        EXPECT_EQ(Load(folder.Write(AddedWordsFileName, ToShiftJis(FileText(Saru)) + nul + after)),
            std::vector<Entry>{SaruEntry});
    }
}

TEST(AddedWordsSizeTest, AFileOverTheLimitIsRefusedWithOneLine)
{
    test::ScratchFolder folder;
    const std::string entries = FileText(Saru);
    // Blank lines pad the file to exactly MaxAddedWordsFileBytes. Such a file must still load with
    // nothing written to stderr, while one more byte makes it refused.
    const std::string atLimit = entries + std::string(MaxAddedWordsFileBytes - entries.size(), '\n');
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load(folder.Write("at-limit.txt", atLimit)), std::vector<Entry>{SaruEntry});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    EXPECT_TRUE(Load(folder.Write("over-limit.txt", atLimit + "\n")).empty());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("over-limit.txt\" is larger than 1 MB"), std::string::npos) << said;
    // The notice must be a single line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(AddedWordsEncodingTest, MissingOrUnreadableFileGivesNoEntries)
{
    test::ScratchFolder folder;
    // Both a missing file and a directory at the file's path give no entries.
    EXPECT_TRUE(Load(folder / AddedWordsFileName).empty());
    std::filesystem::create_directory(folder / "folder.txt");
    EXPECT_TRUE(Load(folder / "folder.txt").empty());
}

// A FIFO's open() would wait for a writer for ever: it is refused at once in one line, as a device is.
TEST(AddedWordsSizeTest, AFileThatIsNotARegularFileIsRefusedWithOneLine)
{
    test::ScratchFolder folder;
    const auto fifo = folder / AddedWordsFileName;
    // The FIFO sits at the loader's usual file name. ASSERT stops the test if it could not be
    // made, since the loop would then prove nothing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero is a character device, and reading it never reaches an end.
    for (const std::filesystem::path& file : {fifo, std::filesystem::path("/dev/zero")}) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Load(file).empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Mironea: \"" + file.string() + "\" is not a regular file and is not read; the built-in proverbs play.\n");
    }
}

} // namespace
} // namespace mironea::catalogue
