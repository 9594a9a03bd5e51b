// A staged change of "Settei.ini": it lands whole, where the file really is, with the file's mode.
#include "SettingsFolder.h"

#include "platform/text/FileBytes.h"
#include "screensaver/settings/DialogSettings.h"
#include "screensaver/settings/PasswordRegistration.h"
#include "screensaver/settings/SettingsFiles.h"
#include "screensaver/settings/StagedProfile.h"

#include <sys/stat.h>

namespace mironea::settings {
namespace {

namespace fs = std::filesystem;

using StagedProfileTest = SettingsFolder;

unsigned ModeOf(const fs::path& file)
{
    struct stat status { };
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 07777;
}

struct LinkCase {
    const char* name;
    // Where the real file lies, relative to root_, and how the link names it ("" for no link).
    const char* realFile;
    const char* linkText;
    // A link in between: a link named `via` (relative to root_) that points at the real file.
    const char* via;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class StagedLinkTest : public SettingsFolder, public testing::WithParamInterface<LinkCase> { };

// A user who keeps "Settei.ini" in a dotfiles folder links it into place; a save must neither
// replace the link by a copy nor lose the private mode of a file that holds the password digest.
TEST_P(StagedLinkTest, CommitWritesTheRealFileKeepsTheLinkAndTheMode)
{
    const LinkCase& c = GetParam();
    const fs::path ini = SetteiIniPath(folder_);
    const fs::path real = root_ / c.realFile;
    fs::create_directories(real.parent_path());
    ASSERT_TRUE(text::WriteFileAtomically(real, "[Keep]\nme=1\n", nullptr));
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    if (*c.via)
        fs::create_symlink(real, root_ / c.via);
    if (*c.linkText)
        fs::create_symlink(c.linkText, ini);

    std::string error;
    StagedProfile staged(ini);
    ASSERT_TRUE(staged.Begin(&error)) << error;
    ASSERT_TRUE(staged.Copy().WriteInteger("Speed", "Value", 5, &error)) << error;
    ASSERT_TRUE(staged.Commit(&error)) << error;

    EXPECT_EQ(text::ReadFileBytes(real).value_or(""), "[Keep]\nme=1\n[Speed]\nValue=5\n");
    EXPECT_EQ(ModeOf(real), 0600u);
    ASSERT_EQ(fs::is_symlink(ini), *c.linkText != 0);
    if (*c.linkText) {
        EXPECT_EQ(fs::read_symlink(ini), c.linkText) << "the link itself is left as it was";
    }
    for (const fs::path& folder : {folder_, real.parent_path()})
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".staged"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Files, StagedLinkTest,
    testing::Values(LinkCase{"PlainFile", "Kuorte/MironeaData/Settei.ini", "", ""},
        LinkCase{"LinkIntoAnotherFolder", "dotfiles/mironea.ini", "../../dotfiles/mironea.ini", ""},
        LinkCase{"LinkInTheSameFolder", "Kuorte/MironeaData/real.ini", "real.ini", ""},
        LinkCase{"ChainOfLinks", "dotfiles/deep/mironea.ini", "../../hop.ini", "hop.ini"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StagedProfileTest, DanglingLinkIsWrittenAtItsTarget)
{
    const fs::path ini = SetteiIniPath(folder_);
    fs::create_directories(root_ / "dotfiles");
    fs::create_symlink("../../dotfiles/mironea.ini", ini);

    std::string error;
    ASSERT_TRUE(SaveDialogSettings(folder_, DialogSettings{}, &error)) << error;
    EXPECT_TRUE(fs::is_symlink(ini));
    EXPECT_NE(text::ReadFileBytes(root_ / "dotfiles/mironea.ini").value_or("").find("[Speed]"), std::string::npos);
}

// The registration writes the digest through the same staged copy: a private file stays private.
TEST_F(StagedProfileTest, RegistrationKeepsAPrivateFilePrivate)
{
    WriteIni("[PassWord]\nUse=1\n");
    fs::permissions(SetteiIniPath(folder_), fs::perms::owner_read | fs::perms::owner_write);
    std::string error;
    ASSERT_TRUE(RegisterPassword(folder_, "abcd", &error)) << error;
    EXPECT_EQ(ModeOf(SetteiIniPath(folder_)), 0600u);
    EXPECT_NE(ReadIni().value_or("").find("Hash="), std::string::npos);
}

} // namespace
} // namespace mironea::settings
