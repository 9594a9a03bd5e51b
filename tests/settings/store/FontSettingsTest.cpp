// The scene font's face and style: applied only for an installed face, "Font.dat" only with it.
#include "SettingsFolder.h"

#include "screensaver/settings/FontDat.h"
#include "screensaver/settings/FontSettings.h"

#include <set>
#include <sys/stat.h>

namespace mironea::settings {
namespace {

using FontSettingsTest = SettingsFolder;

// Treats exactly two face names as installed. The comparison is exact, so a name that differs only
// in case is not found.
bool FakeInstalled(const std::string& family)
{
    static const std::set<std::string> faces = {"IPAMincho", "ＭＳ 明朝"};
    return faces.count(family) > 0;
}

TEST_F(FontSettingsTest, NameOnlyWhenInstalledAndStyleOnlyWithTheName)
{
    struct Case {
        const char* name;
        std::optional<std::string> ini; // nullopt: no "Settei.ini"
        std::optional<std::string> fontDat; // nullopt: no "Font.dat"
        std::optional<std::string> face;
        std::optional<std::uint8_t> style;
    };
    // The style comes from the first byte of Font.dat and its low bits only: 0x03 gives bold and
    // italic, 0xF4 only underline. An empty Font.dat counts as absent, and a face that is not
    // installed leaves both fields empty.
    const Case cases[] = {
        {"no settings file", std::nullopt, "\x03", std::nullopt, std::nullopt},
        {"no Font key", "[Speed]\nValue=3\n", "\x03", std::nullopt, std::nullopt},
        {"not installed", "[Font]\nName=Comic Mono\n", "\x03", std::nullopt, std::nullopt},
        {"other case of an installed face", "[Font]\nName=ipamincho\n", "\x03", std::nullopt, std::nullopt},
        {"bold italic", "[Font]\nName=IPAMincho\n", "\x03", "IPAMincho", gfx::StyleBold | gfx::StyleItalic},
        {"regular", "[Font]\nName=IPAMincho\n", std::string(1, '\0'), "IPAMincho", 0},
        {"high bits ignored", "[Font]\nName=IPAMincho\n", "\xF4", "IPAMincho", gfx::StyleUnderline},
        {"only the first byte", "[Font]\nName=IPAMincho\n", "\x08\x01", "IPAMincho", gfx::StyleStrikeOut},
        {"empty Font.dat is missing", "[Font]\nName=IPAMincho\n", "", "IPAMincho", std::nullopt},
        {"no Font.dat", "[Font]\nName=IPAMincho\n", std::nullopt, "IPAMincho", std::nullopt},
        {"lower-case section and key", "[font]\nname=ＭＳ 明朝\n", "\x01", "ＭＳ 明朝", gfx::StyleBold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first, so a case that lacks a file does not see the copy left by
        // the previous case.
        std::filesystem::remove(folder_ / "Settei.ini");
        std::filesystem::remove(folder_ / "Font.dat");
        if (c.ini)
            WriteIni(*c.ini);
        if (c.fontDat)
            WriteFontDat(*c.fontDat);
        // The lookup is passed in, so which faces count as installed depends only on
        // FakeInstalled.
        FontSettings settings = ReadFontSettings(folder_, FakeInstalled);
        EXPECT_EQ(settings.FaceName, c.face);
        EXPECT_EQ(settings.Style, c.style);
    }
}

// One byte is all "Font.dat" holds: a FIFO (whose open() would wait for ever) or a device (which
// never ends) in its place is refused in one line, and the style is left as it was.
TEST_F(FontSettingsTest, FontDatThatIsNotARegularFileIsRefusedInOneLine)
{
    WriteIni("[Font]\nName=IPAMincho\n");
    const auto fontDat = folder_ / "Font.dat";
    // The message names the full path and ends in a newline, and it must be the only output on
    // stderr.
    const std::string line
        = "Mironea: \"" + fontDat.string() + "\" is not a regular file and is not read; the default font style is used.\n";
    // Both kinds are tried: opening a FIFO for reading blocks, and /dev/zero never reaches end of
    // file.
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
        std::filesystem::remove(fontDat);
        if (fifo)
            ASSERT_EQ(::mkfifo(fontDat.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", fontDat);
        // Capture starts just before the read, so only the read's output is compared.
        testing::internal::CaptureStderr();
        FontSettings settings = ReadFontSettings(folder_, FakeInstalled);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
        EXPECT_EQ(settings.FaceName, "IPAMincho");
        // The face is still applied; only the style is left unset.
        EXPECT_EQ(settings.Style, std::nullopt);
    }
}

} // namespace
} // namespace mironea::settings
