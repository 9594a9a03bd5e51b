// A fresh user data folder per test, with helpers to lay down and read back the settings files.
#include "SettingsFolder.h"

#include "platform/text/FileBytes.h"
#include "screensaver/settings/SettingsFiles.h"

#include <cstdlib>
#include <fstream>
#include <set>

namespace mironea::settings {

namespace {

// Writes the bytes exactly, truncating any old content. ASSERT_TRUE inside a void helper only
// returns from the helper, so the failure is recorded but the calling test carries on.
void WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << file;
}

} // namespace

SettingsFolder::SettingsFolder()
{
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable buffer holding the
    // full path.
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "settings-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    // Tests that remove root_ / "Kuorte" rely on this two-level layout.
    folder_ = root_ / "Kuorte" / "MironeaData";
    std::filesystem::create_directories(folder_);
}

SettingsFolder::~SettingsFolder()
{
    std::error_code ignored;
    // Restoring owner permissions first lets remove_all delete files in a folder that a test made
    // read-only. Errors go to an error_code, so teardown does not throw.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
}

void SettingsFolder::WriteIni(const std::string& text) const
{
    WriteFile(SetteiIniPath(folder_), text);
}

void SettingsFolder::WriteFontDat(const std::string& bytes) const
{
    WriteFile(FontDatPath(folder_), bytes);
}

std::optional<std::string> SettingsFolder::ReadIni() const
{
    return text::ReadFileBytes(SetteiIniPath(folder_));
}

std::optional<std::string> SettingsFolder::ReadFontDat() const
{
    return text::ReadFileBytes(FontDatPath(folder_));
}

std::string SettingsFolder::Listing() const
{
    // A sorted set gives the same order on every run, so the listing can be compared with a fixed
    // string. Each name is followed by a space.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        names.insert(entry.path().filename().string());
    std::string listing;
    for (const auto& name : names)
        listing += name + " ";
    return listing;
}

} // namespace mironea::settings
