// `mironea-idle --xscreensaver` on the files: the backup beside the settings file, one rename for
// each, nothing written when Mironea is already selected, a clear refusal that changes nothing.
#include "idle/XscreensaverList.h"
#include "idle/XscreensaverSetup.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mironea::idle {
namespace {

namespace fs = std::filesystem;

// Random mode, nothing selected, and one program, maze, in a list that begins on the line after
// its key.
constexpr std::string_view Old = "timeout:\t0:05:00\nmode:\t\trandom\nselected:\t-1\nprograms:\t\t\\\n\tmaze -root \\n\\\n\n";

// A scratch home whose settings file is .xscreensaver inside it.
struct Home {
    test::ScratchFolder folder;
    // The program path here matches the command Expected builds, so a setup run must write exactly
    // what WithMironeaSelected makes of the same text.
    XscreensaverFiles Files() const { return {folder / ".xscreensaver", "/opt/mironea/Mironea.scr", ""}; }
};

std::string Expected(std::string_view old)
{
    return WithMironeaSelected(old, "/opt/mironea/Mironea.scr --root");
}

// One run adds the entry and backs up the old text; a second run finds it selected and touches
// neither file.
TEST(XscreensaverSetup, ChangesTheFileOnceAndKeepsTheOldOneBesideIt)
{
    Home home;
    home.folder.Write(".xscreensaver", Old);
    // An owner-only mode is set first so the check below shows the rewritten file kept it.
    fs::permissions(home.folder / ".xscreensaver", fs::perms::owner_read | fs::perms::owner_write);

    const XscreensaverOutcome first = SelectMironeaInXscreensaver(home.Files());
    EXPECT_EQ(first.Change, XscreensaverChange::Added) << first.Message;
    EXPECT_EQ(home.folder.Read(".xscreensaver"), Expected(Old));
    EXPECT_EQ(home.folder.Read(".xscreensaver.before-mironea"), Old);
    EXPECT_EQ(fs::status(home.folder / ".xscreensaver").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Only the settings file and its backup may be left: two entries.
    EXPECT_EQ(home.folder.EntryCount(), 2) << "a temporary file was left behind";

    // A marker in the backup shows afterwards that the second run neither rewrote nor replaced it.
    home.folder.Write(".xscreensaver.before-mironea", "the backup of the first run, untouched by the second");
    const XscreensaverOutcome second = SelectMironeaInXscreensaver(home.Files());
    EXPECT_EQ(second.Change, XscreensaverChange::AlreadySelected) << second.Message;
    EXPECT_EQ(home.folder.Read(".xscreensaver"), Expected(Old));
    EXPECT_EQ(home.folder.Read(".xscreensaver.before-mironea"), "the backup of the first run, untouched by the second");
}

TEST(XscreensaverSetup, MakesAMissingFileWithMironeaAlone)
{
    Home home;
    const XscreensaverOutcome outcome = SelectMironeaInXscreensaver(home.Files());
    EXPECT_EQ(outcome.Change, XscreensaverChange::Added) << outcome.Message;
    const std::string made = home.folder.Read(".xscreensaver");
    // With no file to start from, a header line comes first and the three keys at the end.
    EXPECT_TRUE(made.starts_with("# XScreenSaver Preferences File\n")) << made;
    EXPECT_TRUE(made.ends_with("mode:\t\tone\nselected:\t0\nprograms:\t\"Mironea\" /opt/mironea/Mironea.scr --root \\n\n"))
        << made;
    // One entry only: no backup is made of a file that did not exist.
    EXPECT_EQ(home.folder.EntryCount(), 1) << "no backup of a file that was not there";
    EXPECT_EQ(SelectMironeaInXscreensaver(home.Files()).Change, XscreensaverChange::AlreadySelected);
}

TEST(XscreensaverSetup, ALinkedFileIsChangedWhereItLives)
{
    Home home;
    fs::create_directory(home.folder / "dotfiles");
    home.folder.Write("dotfiles/xscreensaver", Old);
    // The link is relative to the home folder.
    fs::create_symlink("dotfiles/xscreensaver", home.folder / ".xscreensaver");

    // The change lands in the link's target, the link itself stays, and the backup sits beside the
    // target.
    EXPECT_EQ(SelectMironeaInXscreensaver(home.Files()).Change, XscreensaverChange::Added);
    EXPECT_TRUE(fs::is_symlink(home.folder / ".xscreensaver"));
    EXPECT_EQ(home.folder.Read("dotfiles/xscreensaver"), Expected(Old));
    EXPECT_EQ(home.folder.Read("dotfiles/xscreensaver.before-mironea"), Old);
}

TEST(XscreensaverSetup, RefusesWhatItCannotDoAndChangesNothing)
{
    Home home;
    home.folder.Write(".xscreensaver", Old);
    XscreensaverFiles backslash = home.Files();
    // A backslash gives no usable command, so the run must fail, name the path and leave the file
    // as it was.
    backslash.ProgramFile = "/opt/back\\slash/Mironea.scr";
    const XscreensaverOutcome refused = SelectMironeaInXscreensaver(backslash);
    EXPECT_EQ(refused.Change, XscreensaverChange::Failed);
    EXPECT_NE(refused.Message.find("/opt/back\\slash/Mironea.scr"), std::string::npos) << refused.Message;
    EXPECT_EQ(home.folder.Read(".xscreensaver"), Old);

    fs::remove(home.folder / ".xscreensaver");
    // A folder where the settings file should be cannot be read; the outcome names it and nothing
    // is created, so one entry remains.
    fs::create_directory(home.folder / ".xscreensaver");
    const XscreensaverOutcome unreadable = SelectMironeaInXscreensaver(home.Files());
    EXPECT_EQ(unreadable.Change, XscreensaverChange::Failed);
    EXPECT_NE(unreadable.Message.find(".xscreensaver"), std::string::npos) << unreadable.Message;
    EXPECT_TRUE(fs::is_directory(home.folder / ".xscreensaver"));
    EXPECT_EQ(home.folder.EntryCount(), 1);
}

TEST(XscreensaverSetup, NoChangeWithoutABackup)
{
    Home home;
    home.folder.Write(".xscreensaver", Old);
    // A non-empty folder holds the backup's name, so no backup can be written; the settings file
    // must then stay untouched and only the two entries remain.
    fs::create_directory(home.folder / ".xscreensaver.before-mironea");
    home.folder.Write(".xscreensaver.before-mironea/kept", "a folder in the backup's place");
    const XscreensaverOutcome outcome = SelectMironeaInXscreensaver(home.Files());
    EXPECT_EQ(outcome.Change, XscreensaverChange::Failed);
    EXPECT_NE(outcome.Message.find(".xscreensaver.before-mironea"), std::string::npos) << outcome.Message;
    EXPECT_EQ(home.folder.Read(".xscreensaver"), Old);
    EXPECT_EQ(home.folder.EntryCount(), 2);
}

} // namespace
} // namespace mironea::idle
