// Finding the program's, the user's and the system's folders.
#include "platform/folders/Folders.h"

#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace mironea::folders {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test.
class ScopedEnvironment {
public:
    // Saves the current value, present or not, before setting the new one, so the destructor can
    // put back exactly what was there. Only the name pointer is kept, so name must outlive the
    // object.
    ScopedEnvironment(const char* name, std::optional<std::string> value)
        : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(old_); }
    // Copies are deleted so that each saved value is restored once.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        // An empty string is set as a value, which differs from nullopt, which unsets the
        // variable; SystemFolderFromEnvironmentOrDefault depends on that difference.
        if (value)
            ::setenv(name_, value->c_str(), 1);
        else
            ::unsetenv(name_);
    }

    const char* name_;
    std::optional<std::string> old_;
};

// Each search resumes after the inserted text, so a replacement that itself contains `from` is not
// replaced again; "HOME/Documents" with the home "/tmp/h" gives "/tmp/h/Documents".
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

// Default leaves XDG_CONFIG_HOME unset, Custom points it at an absolute folder inside the home,
// and Relative sets a relative path; Default and Relative both expect the config folder
// HOME/.config.
enum class ConfigHome { Default, Custom, Relative };

struct DocumentsCase {
    const char* name;
    ConfigHome configHome;
    std::optional<std::string> userDirs; // written to the config folder in use; nullopt: no file
    std::string expected; // "HOME" stands for the temporary home folder
};

// Lets googletest print a failing parameter by its case name.
void PrintTo(const DocumentsCase& c, std::ostream* os)
{
    *os << c.name;
}

class DocumentsFolderTest : public testing::TestWithParam<DocumentsCase> { };

TEST_P(DocumentsFolderTest, Finds)
{
    const DocumentsCase& c = GetParam();
    test::ScratchFolder home;
    const std::string homePath = home.Path().string();
    const fs::path custom = home / "custom-config";
    const fs::path configFolder = c.configHome == ConfigHome::Custom ? custom : home / ".config";
    fs::create_directories(configFolder);
    if (c.userDirs)
        std::ofstream(configFolder / "user-dirs.dirs") << *c.userDirs;

    // The variables are set after the files are written and restored when the test ends, in the
    // reverse order of their creation.
    ScopedEnvironment homeVariable("HOME", homePath);
    ScopedEnvironment configVariable("XDG_CONFIG_HOME",
        c.configHome == ConfigHome::Default      ? std::nullopt
            : c.configHome == ConfigHome::Custom ? std::optional<std::string>(custom.string())
                                                 : std::optional<std::string>("relative/config"));

    const std::string expected = ReplaceAll(c.expected, "HOME", homePath);
    EXPECT_EQ(DocumentsFolder(), expected);
    // Both data folders follow from the documents folder found, so each case checks them together.
    EXPECT_EQ(UserDataFolder(), expected + "/Kuorte/MironeaData");
    EXPECT_EQ(ConfigFolder(), configFolder.string());
}

// The final lambda names each instantiated test after its case. The two cases ending in Ignored
// with a set value fall back to HOME/Documents, because a relative value, or one starting with a
// variable other than $HOME such as $HOMEX, is not used.
INSTANTIATE_TEST_SUITE_P(Cases, DocumentsFolderTest,
    testing::Values(DocumentsCase{"NoUserDirs", ConfigHome::Default, std::nullopt, "HOME/Documents"},
        DocumentsCase{"HomeRelative", ConfigHome::Default, "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", "HOME/Dokumente"},
        DocumentsCase{"Absolute", ConfigHome::Default, "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "/srv/docs"},
        DocumentsCase{"TrailingSlash", ConfigHome::Default, "XDG_DOCUMENTS_DIR=\"$HOME/Docs/\"\n", "HOME/Docs"},
        DocumentsCase{"SpacesAndUnicode", ConfigHome::Default, "XDG_DOCUMENTS_DIR=\"$HOME/マイ ドキュメント\"\n",
            "HOME/マイ ドキュメント"},
        DocumentsCase{"Unquoted", ConfigHome::Default, "XDG_DOCUMENTS_DIR=$HOME/Docs\n", "HOME/Docs"},
        DocumentsCase{"CommentsAndOtherNames", ConfigHome::Default,
            "# XDG_DOCUMENTS_DIR=\"$HOME/no\"\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n",
            "HOME/Docs"},
        DocumentsCase{"LaterAssignmentWins", ConfigHome::Default,
            "XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", "HOME/b"},
        DocumentsCase{"RelativeValueIgnored", ConfigHome::Default, "XDG_DOCUMENTS_DIR=\"Docs\"\n", "HOME/Documents"},
        DocumentsCase{
            "OtherVariableIgnored", ConfigHome::Default, "XDG_DOCUMENTS_DIR=\"$HOMEX/Docs\"\n", "HOME/Documents"},
        DocumentsCase{"CustomConfigHome", ConfigHome::Custom, "XDG_DOCUMENTS_DIR=\"$HOME/Custom\"\n", "HOME/Custom"},
        DocumentsCase{
            "RelativeConfigHomeIgnored", ConfigHome::Relative, "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "HOME/Docs"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FoldersTest, ProgramFolderHoldsTheRunningTest)
{
    const std::string folder = ProgramFolder();
    // This is asserted rather than expected, because the checks below append names straight onto
    // the folder.
    ASSERT_TRUE(folder.ends_with('/'));
    // folders_test is taken as the name of this test's own executable file.
    EXPECT_TRUE(fs::is_regular_file(folder + "folders_test"));
    EXPECT_EQ(ProgramDataFolder(), folder + "MironeaData/");
}

TEST(FoldersTest, SystemFolderFromEnvironmentOrDefault)
{
    {
        ScopedEnvironment variable("MIRONEA_SYSTEM_DIR", "/opt/m");
        EXPECT_EQ(SystemFolder(), "/opt/m");
    }
    {
        // An empty value counts as unset and gives the default folder.
        ScopedEnvironment variable("MIRONEA_SYSTEM_DIR", "");
        EXPECT_EQ(SystemFolder(), "/usr/local/lib/mironea");
    }
    // Each block's variable is restored when the block ends, so each case starts from the
    // environment the test began with.
    ScopedEnvironment variable("MIRONEA_SYSTEM_DIR", std::nullopt);
    EXPECT_EQ(SystemFolder(), "/usr/local/lib/mironea");
}

} // namespace
} // namespace mironea::folders
