// The autostart entry as the desktops read it: its Exec line gives back the program's path, the
// file passes desktop-file-validate, and writing and removing it leave nothing half done.
#include "dialog/AutostartEntry.h"
#include "dialog/DesktopBlankDelay.h"
#include "tests/support/ScratchFolder.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace mironea::settings {
namespace {

namespace fs = std::filesystem;

// The Exec line split into arguments the way GLib's desktop entry reader does.
std::vector<std::string> ExecArguments(const std::string& entry)
{
    // The key file reader undoes the desktop file's own string escapes. The loop below then turns
    // each "%%" field-code escape into "%", and g_shell_parse_argv splits what is left by shell
    // quoting rules.
    GKeyFile* file = g_key_file_new();
    EXPECT_TRUE(g_key_file_load_from_data(file, entry.data(), entry.size(), G_KEY_FILE_NONE, nullptr));
    gchar* exec = g_key_file_get_string(file, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
    g_key_file_free(file);
    // With no Exec key the line is empty. g_shell_parse_argv rejects an empty line, so the result
    // is then an empty vector and the test's comparison fails.
    std::string line = exec ? exec : "";
    g_free(exec);
    // The next search starts after the kept "%", so "%%%%" becomes "%%": it erases at 0, giving
    // "%%%", then finds the pair at 1 and erases again.
    for (std::size_t at = line.find("%%"); at != std::string::npos; at = line.find("%%", at + 1))
        line.erase(at, 1);
    gchar** argv = nullptr;
    std::vector<std::string> arguments;
    if (g_shell_parse_argv(line.c_str(), nullptr, &argv, nullptr)) {
        for (gchar** argument = argv; *argument; ++argument)
            arguments.emplace_back(*argument);
        g_strfreev(argv);
    }
    return arguments;
}

TEST(AutostartEntry, ExecGivesBackTheProgramsPath)
{
    // Each path carries what the Exec line must escape: spaces, non-ASCII names, shell
    // metacharacters, quotes, a backslash, a percent sign and a "%f" that looks like a field code.
    const std::vector<std::string> paths = {
        "/usr/lib/mironea/mironea-idle",
        "/home/u/my programs/mironea-idle",
        "/home/太郎/ミロネア/mironea-idle",
        "/opt/$HOME/`x`/\"q\"/'s'/mironea-idle",
        "/opt/back\\slash/100%/%f/mironea-idle",
        "/opt/a;b|c&d<e>f(g)*?#~/mironea-idle",
    };
    test::ScratchFolder folder;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::optional<std::string> entry = AutostartEntryText(path);
        ASSERT_TRUE(entry);
        EXPECT_EQ(ExecArguments(*entry), std::vector<std::string> {path});
        const fs::path file = folder.Write("mironea-idle.desktop", *entry);
        // The path is wrapped in single quotes for the shell, and a zero exit status means the
        // written file validated.
        const std::string validate = "desktop-file-validate '" + file.string() + "'";
        EXPECT_EQ(std::system(validate.c_str()), 0) << *entry;
    }
    // A newline or a tab in the path yields no entry at all.
    EXPECT_FALSE(AutostartEntryText("/opt/new\nline/mironea-idle"));
    EXPECT_FALSE(AutostartEntryText("/opt/tab\there/mironea-idle"));
}

// Writing makes the missing "autostart" folder. A second remove of the same entry still reports
// success.
TEST(AutostartEntry, IsWrittenWithItsFolderAndRemovedOnce)
{
    test::ScratchFolder config;
    const fs::path entry = config / "autostart/mironea-idle.desktop";
    std::string error;
    ASSERT_TRUE(WriteAutostartEntry(entry, "/opt/mironea/mironea-idle", &error)) << error;
    EXPECT_EQ(config.Read("autostart/mironea-idle.desktop"), *AutostartEntryText("/opt/mironea/mironea-idle"));
    EXPECT_TRUE(RemoveAutostartEntry(entry, &error)) << error;
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_TRUE(RemoveAutostartEntry(entry, &error)) << "an entry that is not there is removed already";

    // A path the entry cannot carry makes writing fail, names the path in the error and leaves no
    // file behind.
    EXPECT_FALSE(WriteAutostartEntry(entry, "/opt/new\nline/mironea-idle", &error));
    EXPECT_NE(error.find("new"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(entry));

    // A plain file where the folder should be makes writing fail, and the error names that file.
    config.Write("autostart-file", "a file where the folder should be");
    EXPECT_FALSE(WriteAutostartEntry(config / "autostart-file/mironea-idle.desktop", "/opt/m/mironea-idle", &error));
    EXPECT_NE(error.find("autostart-file"), std::string::npos) << error;
}

// The entry lives under $XDG_CONFIG_HOME/autostart. A relative XDG_CONFIG_HOME is ignored in
// favour of $HOME/.config, as the XDG base directory rules require. These variables stay set after
// the test.
TEST(AutostartEntry, EntryFileFollowsTheConfigFolder)
{
    ::setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    EXPECT_EQ(AutostartEntryFile(), fs::path("/srv/config/autostart/mironea-idle.desktop"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(AutostartEntryFile(), fs::path("/home/someone/.config/autostart/mironea-idle.desktop"));
}

// Only idleTime in the [AC][DPMSControl] group counts. Spaces around "=" and CRLF line ends are
// accepted, idleTime in other groups is ignored, and a non-number, a negative value, a missing key
// or empty text give nothing.
TEST(DesktopBlankDelay, KdeScreenOffOnMainsPower)
{
    const struct {
        const char* text;
        std::optional<int> seconds;
    } cases[] = {
        {"[AC][DPMSControl]\nidleTime=600\nlockBeforeTurnOff=0\n", 600},
        {"[AC]\nicon=battery-charging\n\n[AC][DimDisplay]\nidleTime=300000\n\n[AC][DPMSControl]\r\nidleTime = 120\r\n", 120},
        {"[Battery][DPMSControl]\nidleTime=60\n[AC][SuspendSession]\nidleTime=900000\n", std::nullopt},
        {"[AC][DPMSControl]\nlockBeforeTurnOff=0\n[Battery][DPMSControl]\nidleTime=60\n", std::nullopt},
        {"[AC][DPMSControl]\nidleTime=ten\n", std::nullopt},
        {"[AC][DPMSControl]\nidleTime=-5\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KdeScreenOffSeconds(c.text), c.seconds);
    }
}

// GSettings' memory backend keeps what this process sets, so the desktop's own reader sees it.
TEST(DesktopBlankDelay, ReadsTheDelayOfTheDesktopInUse)
{
    // The KDE branch reads powermanagementprofilesrc from XDG_CONFIG_HOME, so this file yields
    // 600.
    test::ScratchFolder config;
    config.Write("powermanagementprofilesrc", "[AC][DPMSControl]\nidleTime=600\n");
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    GSettings* session = g_settings_new("org.gnome.desktop.session");
    g_settings_set_uint(session, "idle-delay", 120);

    const struct {
        const char* desktop;
        std::optional<int> seconds;
    } cases[] = {{"GNOME", 120}, {"ubuntu:GNOME", 120}, {"KDE", 600}, {"sway", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop);
        ::setenv("XDG_CURRENT_DESKTOP", c.desktop, 1);
        EXPECT_EQ(DesktopBlankSeconds(), c.seconds);
    }

    // An idle-delay of 0 yields no delay rather than 0 seconds.
    g_settings_set_uint(session, "idle-delay", 0);
    ::setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    EXPECT_EQ(DesktopBlankSeconds(), std::nullopt) << "0 is GNOME's never";
    g_object_unref(session);
}

} // namespace
} // namespace mironea::settings
