// Mironea in the text of xscreensaver's settings file: added once at the top of the programs list,
// selected alone, every other line as it was.
#include "idle/XscreensaverList.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace mironea::idle {
namespace {

// The command every case passes in; each expected entry puts the quoted label "Mironea" ahead of
// these same words.
constexpr std::string_view Command = "/opt/mironea/Mironea.scr --root";

// Splits at each newline and drops it, so "a\n" and "a" both give one line "a"; whether the text
// ends in a newline is therefore invisible to a comparison of these vectors.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Binary mode keeps tabs and line ends byte for byte; a missing file gives an empty string, which
// the ASSERT below then stops on.
std::string WrittenBySettings()
{
    std::ifstream in(std::string(MIRONEA_TEST_SOURCE_DIR) + "/written-by-xscreensaver-settings", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expected text is built from the old one by hand: two values swapped in place and one entry
// inserted, every other line compared as it was.
TEST(XscreensaverList, AFileOfXscreensaverSettingsGainsOneLineAndTwoValues)
{
    const std::string old = WrittenBySettings();
    // Makes sure the sample starts in random mode, so the swap to "one" is really exercised.
    ASSERT_NE(old.find("mode:\t\trandom\n"), std::string::npos);
    const std::string updated = WithMironeaSelected(old, Command);

    std::vector<std::string> expected = Lines(old);
    for (std::string& line : expected) {
        if (line == "mode:\t\trandom")
            line = "mode:\t\tone";
        if (line == "selected:\t-1")
            line = "selected:\t0";
    }
    // The entry goes straight after the first line that starts with "programs:", not at the end of
    // the list.
    const auto list = std::find_if(
        expected.begin(), expected.end(), [](const std::string& line) { return line.starts_with("programs:"); });
    ASSERT_NE(list, expected.end());
    // Four tabs of indentation, then the entry ending in the literal characters backslash-n and a
    // trailing backslash that continues the list.
    expected.insert(list + 1, "\t\t\t\t\"Mironea\" /opt/mironea/Mironea.scr --root \\n\\");
    EXPECT_EQ(Lines(updated), expected);
    // Lines() hides a change in the final newline, so the tail from "pointerHysteresis:" on is
    // also compared byte for byte.
    EXPECT_TRUE(updated.ends_with(old.substr(old.rfind("pointerHysteresis:")))) << "the end of the file changed";
    // Running again on its own output must give the same text back.
    EXPECT_EQ(WithMironeaSelected(updated, Command), updated);
}

// One row: a label for SCOPED_TRACE, the text given, and the exact text expected back.
struct Case {
    const char* what;
    std::string_view old;
    std::string_view updated;
};

// With no programs key the missing keys are appended as mode, selected, programs; "!" comment
// lines stay and "*" keys are edited; an entry that is already there is only selected, its index
// counting every entry before it, so the disabled "- " entry at index 2 loses its dash and two
// entries on one line give index 1; only the last of two lists changes; a name that merely starts
// with mironea is treated as another program.
const Case Cases[] = {
    {"no file yet", "", "mode:\t\tone\nselected:\t0\nprograms:\t\"Mironea\" /opt/mironea/Mironea.scr --root \\n\n"},
    {"no programs list: xscreensaver's own defaults stay in force for the rest",
        "timeout:\t0:05:00\nmode:\t\trandom\n",
        "timeout:\t0:05:00\nmode:\t\tone\nselected:\t0\nprograms:\t\"Mironea\" /opt/mironea/Mironea.scr --root \\n\n"},
    {"no newline at the end", "mode: one",
        "mode: one\nselected:\t0\nprograms:\t\"Mironea\" /opt/mironea/Mironea.scr --root \\n\n"},
    {"an entry on the key line", "mode: random\nselected: 3\nprograms: maze -root \\n\\\n\tbsod -root \\n\n",
        "mode: one\nselected: 0\nprograms: \"Mironea\" /opt/mironea/Mironea.scr --root \\n\\\n\t\t\t\tmaze -root "
        "\\n\\\n\tbsod -root \\n\n"},
    {"an empty list", "programs:\nmode: one\nselected: 0\n",
        "programs:\t\"Mironea\" /opt/mironea/Mironea.scr --root \\n\nmode: one\nselected: 0\n"},
    {"a list key that ends the file", "mode: one\nselected: 0\nprograms: \\",
        "mode: one\nselected: 0\nprograms: \\\n\t\t\t\t\"Mironea\" /opt/mironea/Mironea.scr --root \\n"},
    {"wildcard keys, comments and a list line that looks like a key",
        "! mode: comment\n*mode:\trandom\n*selected:\t1\n*programs:\t\\\n\t\"selected: no\" maze -root \\n\\\n\n",
        "! mode: comment\n*mode:\tone\n*selected:\t0\n*programs:\t\\\n\t\t\t\t\"Mironea\" /opt/mironea/Mironea.scr "
        "--root \\n\\\n\t\"selected: no\" maze -root \\n\\\n\n"},
    {"a disabled Mironea after a GL entry and a disabled one is enabled and selected, not added again",
        "mode: random\nselected: -1\nprograms: \\\n  GL: gears --root \\n\\\n- rocks --root \\n\\\n"
        "- \"Mironea\" /usr/local/lib/mironea/Mironea.scr --root \\n\\\n  bsod --root \\n\\\n\n",
        "mode: one\nselected: 2\nprograms: \\\n  GL: gears --root \\n\\\n- rocks --root \\n\\\n"
        "  \"Mironea\" /usr/local/lib/mironea/Mironea.scr --root \\n\\\n  bsod --root \\n\\\n\n"},
    {"the package's hack name, two entries on one line",
        "programs: maze -root \\n mironea --root \\n\\\n bsod -root \\n\nmode: one\nselected: 0\n",
        "programs: maze -root \\n mironea --root \\n\\\n bsod -root \\n\nmode: one\nselected: 1\n"},
    {"a quoted path with a space", "mode: one\nselected: 0\nprograms: '/opt/my apps/Mironea.scr' --root \\n\n",
        "mode: one\nselected: 0\nprograms: '/opt/my apps/Mironea.scr' --root \\n\n"},
    {"the last of two lists counts",
        "programs: mironea --root \\n\nprograms: maze -root \\n\n",
        "programs: mironea --root \\n\nprograms: \"Mironea\" /opt/mironea/Mironea.scr --root \\n\\\n\t\t\t\tmaze "
        "-root \\n\nmode:\t\tone\nselected:\t0\n"},
    {"a program merely named like Mironea is not Mironea",
        "mode: one\nselected: 1\nprograms: mironea-say --root \\n\n",
        "mode: one\nselected: 0\nprograms: \"Mironea\" /opt/mironea/Mironea.scr --root \\n\\\n\t\t\t\tmironea-say "
        "--root \\n\n"},
};

TEST(XscreensaverList, AddsOnceAndSelects)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        const std::string updated = WithMironeaSelected(c.old, Command);
        EXPECT_EQ(updated, c.updated);
        // Each expected text must itself come back unchanged, or a second setup would add a second
        // entry.
        EXPECT_EQ(WithMironeaSelected(updated, Command), updated) << "a second run changes the file";
    }
}

// The test expects plain paths, non-ASCII ones too, to stay as they are; a space or "&" to be
// wrapped in single quotes; and no command at all for a single quote, a backslash or a newline.
TEST(XscreensaverList, CommandNamesTheProgramAsTheShellReadsIt)
{
    const struct {
        const char* path;
        std::optional<std::string> command;
    } cases[] = {
        {"/usr/local/lib/mironea/Mironea.scr", "/usr/local/lib/mironea/Mironea.scr --root"},
        {"/home/太郎/mironea/Mironea.scr", "/home/太郎/mironea/Mironea.scr --root"},
        {"/home/u/my apps/Mironea.scr", "'/home/u/my apps/Mironea.scr' --root"},
        {"/home/u/a&b/Mironea.scr", "'/home/u/a&b/Mironea.scr' --root"},
        {"/home/u/it's/Mironea.scr", std::nullopt},
        {"/home/u/back\\slash/Mironea.scr", std::nullopt},
        {"/home/u/new\nline/Mironea.scr", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // An empty second argument leaves the program path alone to decide the command.
        EXPECT_EQ(MironeaCommand(c.path, ""), c.command);
    }
}

// The second argument is a path whose link decides: the short name "mironea" is used only when it
// resolves to the program given.
TEST(XscreensaverList, CommandIsXscreensaversOwnNameWhenItsLinkLeadsToTheProgram)
{
    test::ScratchFolder folder;
    const auto program = folder.Write("Mironea.scr", "program");
    const auto other = folder.Write("Other.scr", "other");
    std::filesystem::create_symlink(program, folder / "mironea");
    EXPECT_EQ(MironeaCommand(program.string(), (folder / "mironea").string()), "mironea --root");
    // A link that leads to another file falls back to the program's full path.
    EXPECT_EQ(MironeaCommand(other.string(), (folder / "mironea").string()), other.string() + " --root");
    // So does a link path where nothing exists.
    EXPECT_EQ(MironeaCommand(program.string(), (folder / "missing").string()), program.string() + " --root");
}

} // namespace
} // namespace mironea::idle
