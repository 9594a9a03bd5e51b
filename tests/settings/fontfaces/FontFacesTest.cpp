// The stored face name checked against the fonts that fontconfig really has.
#include "platform/gfx/FontFaces.h"
#include "platform/text/FileBytes.h"
#include "screensaver/settings/FontSettings.h"
#include "screensaver/settings/SettingsFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mironea::settings {
namespace {

TEST(FontSettingsWithInstalledFaces, AppliesOnlyNamesOfInstalledFaces)
{
    // mkdtemp needs a writable buffer ending in XXXXXX, which it fills in place; hence the
    // non-const string and data().
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "faces-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    // Font.dat is present for every case, so the face name is all that differs between the cases.
    ASSERT_TRUE(text::WriteFileAtomically(FontDatPath(folder), "\x01", nullptr));

    struct Case {
        const char* name;
        bool applied;
    };
    const Case cases[] = {
        {"IPAMincho", true}, // fonts-ipafont-mincho
        {"ＭＳ 明朝", true}, // the dialog's default, through its stand-in
        {"ipamincho", false},
        {"No Such Face", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(
            text::WriteFileAtomically(SetteiIniPath(folder), std::string("[Font]\nName=") + c.name + "\n", nullptr));
        // The install check passed in decides whether the stored face applies.
        FontSettings settings = ReadFontSettings(folder, gfx::IsInstalledFace);
        // FaceName and Style are either both set or both empty.
        EXPECT_EQ(settings.FaceName.has_value(), c.applied) << c.name;
        EXPECT_EQ(settings.Style.has_value(), c.applied) << c.name;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace mironea::settings
