// TextWriter: sizes, face names, measuring and 64-level glyph rasterising.
#include "platform/gfx/TextWriter.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/Texture.h"

namespace mironea::gfx {
namespace {

// PointsToPixels converts at 96 dots per 72 points and rounds to the nearest pixel, as MulDiv
// does. For example, 15 pt × 96 / 72 is exactly 20; 28 pt gives 37.33, which becomes 37; 11 pt
// gives 14.67, which becomes 15. A negative size keeps its sign, so -15 becomes -20, and 0 stays
// 0.
TEST(TextWriter, PointsBecomePixelsAt96DpiRoundedAsMulDiv)
{
    const std::pair<int, int> cases[] = {{15, 20}, {28, 37}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {0, 0}, {-15, -20}};
    for (auto [points, pixels] : cases)
        EXPECT_EQ(TextWriter::PointsToPixels(points), pixels) << points << " pt";
}

TEST(TextWriter, InstalledFacesMatchExactlyInAnyLanguageOrAsWindowsStandIns)
{
    const std::pair<const char*, bool> cases[] = {
        {"IPAMincho", true},
        {"IPA明朝", true},
        {"IPAPGothic", true},
        {"ＭＳ 明朝", true},
        {"Tahoma", true},
        {"ipamincho", false},
        {"IPAMinch", false},
        {"No Such Face", false},
        {"", false},
    };
    for (auto [family, installed] : cases)
        EXPECT_EQ(IsInstalledFace(family), installed) << family;
}

TEST(TextWriter, WindowsFacesResolveToTheirStandIns)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ＭＳ 明朝", "ipam.ttf"},
        {"MS Mincho", "ipam.ttf"},
        {"ＭＳ Ｐゴシック", "ipagp.ttf"},
        {"ＭＳ ゴシック", "ipag.ttf"},
        {"Tahoma", "DejaVuSans"},
    };
    // Each face gets a fresh writer, so no earlier SetFaceName can carry over into its result.
    for (auto [face, file] : cases) {
        TextWriter writer;
        writer.SetFaceName(face);
        // canonical follows links to the real font file before the check looks for the file name;
        // it throws, rather than failing the check, if FontFile names no existing path.
        const std::string resolved = std::filesystem::canonical(writer.FontFile()).string();
        EXPECT_NE(resolved.find(file), std::string::npos) << face << " -> " << resolved;
    }
}

// A negative pixel height stands for the same em as a positive one, so -27 gives 27. A point size
// goes through PointsToPixels, so 15 pt gives 20. Three full-width kana then measure exactly three
// ems wide, and the line is at least one em high.
TEST(TextWriter, SizesSetTheEmHeight)
{
    // A full-width kana advances by one em in the IPA fonts.
    struct Case {
        int pixelHeight;
        int points;
        int em;
    };
    const Case cases[] = {{27, 0, 27}, {-27, 0, 27}, {0, 15, 20}, {0, 28, 37}};
    for (const Case& c : cases) {
        TextWriter writer;
        // Clears the default StyleBold, so each case measures the plain style.
        writer.SetStyleBits(0);
        // A zero point size marks a case that sets the pixel height instead.
        if (c.points)
            writer.SetPointSize(c.points);
        else
            writer.SetPixelHeight(c.pixelHeight);
        EXPECT_EQ(writer.PixelHeight(), c.em);
        EXPECT_EQ(writer.Measure("あいう").Width, 3 * c.em) << c.pixelHeight << " px, " << c.points << " pt";
        EXPECT_GE(writer.Measure("あいう").Height, c.em);
    }
}

// The default height is 27, so 27 × 1.8 = 48.6 rounds to 49. Scaled copies the face and the style
// into a writer it keeps per scale, and it refreshes that writer from the current settings on each
// call.
TEST(TextWriter, TheScaledWriterHasTheSameFaceAndStyleAtTheScaledHeight)
{
    TextWriter writer;
    writer.SetFaceName("IPAPGothic");
    writer.SetStyleBits(StyleItalic);
    TextWriter& scaled = writer.Scaled(1.8f);
    EXPECT_EQ(scaled.PixelHeight(), 49); // 27 × 1.8 rounded
    EXPECT_EQ(scaled.FaceName(), "IPAPGothic");
    EXPECT_EQ(scaled.StyleBits(), StyleItalic);
    EXPECT_EQ(&writer.Scaled(1.8f), &scaled) << "kept for the same scale";
    // 27 × 0.01 = 0.27 would round to 0; the scaled height never falls below 1.
    EXPECT_EQ(writer.Scaled(0.01f).PixelHeight(), 1);

    writer.SetPixelHeight(20);
    // After SetPixelHeight(20), the writer kept for scale 2.0 gives 40, not 54.
    EXPECT_EQ(writer.Scaled(2.0f).PixelHeight(), 40) << "follows the writer's settings";
    writer.SetStyleBits(StyleBold);
    EXPECT_EQ(writer.Scaled(2.0f).StyleBits(), StyleBold);
}

TEST(TextWriter, StyleBitsKeepOnlyTheFourStyles)
{
    TextWriter writer;
    EXPECT_EQ(writer.StyleBits(), StyleBold);
    EXPECT_FALSE(writer.Italic());
    // 0xF2 comes back as StyleItalic alone: every bit beyond the four styles is dropped, and bold
    // is no longer set.
    writer.SetStyleBits(0xF2);
    EXPECT_EQ(writer.StyleBits(), StyleItalic);
    EXPECT_TRUE(writer.Italic());
}

// The texture starts as transparent white, so every pixel must keep white RGB. Only the alpha
// carries the glyphs, and both solid and edge pixels must appear.
TEST(TextWriter, DrawsWhiteGlyphsWith64AlphaLevels)
{
    TextWriter writer;
    const TextSize size = writer.Measure("あいうえお");
    Texture texture;
    texture.SetFillColour(0x00FFFFFF);
    texture.SetSize(size.Width, size.Height);
    writer.Draw(texture, "あいうえお");
    int full = 0;
    int partial = 0;
    for (int i = 0; i < size.Width * size.Height; ++i) {
        const std::uint32_t pixel = texture.Pixels()[i];
        const std::uint32_t alpha = pixel >> 24;
        ASSERT_EQ(pixel & 0x00FFFFFF, 0x00FFFFFFu);
        // 64 coverage levels are stored as multiples of 4 (0 to 252), with full coverage stored as
        // 255.
        ASSERT_TRUE(alpha == 255 || alpha % 4 == 0) << alpha;
        full += alpha == 255;
        partial += alpha > 0 && alpha < 255;
    }
    EXPECT_GT(full, 0);
    EXPECT_GT(partial, 0);
}

// Draw writes the glyph box's pixels over the fill instead of blending with it. It clips to the
// texture rather than widening it, and rows below the line keep the fill.
TEST(TextWriter, GlyphsReplaceThePixelsUnderThemAndStayInsideTheTexture)
{
    TextWriter writer;
    Texture texture;
    texture.SetFillColour(0x80123456);
    texture.SetSize(10, 40); // narrower than one glyph
    writer.Draw(texture, "あいう");
    EXPECT_EQ(texture.Width(), 10);
    // This corner is inside the glyph box but has no ink, so the fill 0x80123456 is replaced by
    // transparent white.
    EXPECT_EQ(texture.Pixel(0, 0), 0x00FFFFFFu); // blank corner of the glyph box
    EXPECT_EQ(texture.Pixel(5, 39), 0x80123456u); // below the text line
}

// Sizes a texture to exactly the measured text and draws into it. It returns the pixels as a
// vector, so two writers' output can be compared pixel for pixel.
std::vector<std::uint32_t> Rendered(TextWriter& writer, const std::string& text)
{
    const TextSize size = writer.Measure(text);
    Texture texture;
    texture.SetSize(size.Width, size.Height);
    writer.Draw(texture, text);
    return {texture.Pixels(), texture.Pixels() + size.Width * size.Height};
}

// A face without Japanese would show missing-glyph boxes on every leaf.
TEST(TextWriter, TextsTheFaceCannotDrawGoToTheDefaultJapaneseFaceSaidOnce)
{
    // The standard writer keeps its default face, which is the face that must stand in for DejaVu
    // Sans.
    TextWriter standard;
    TextWriter latinOnly;
    TextWriter latinOnlyToo;
    latinOnly.SetFaceName("DejaVu Sans");
    latinOnlyToo.SetFaceName("DejaVu Sans");
    // Stderr is captured across all three texts and both DejaVu writers. A single line then shows
    // that the notice is given once per face name, not once per writer or per text.
    testing::internal::CaptureStderr();
    for (const std::string text : {"あ", "猿も木から落ちる", "Rain と雨.mp3"}) {
        EXPECT_EQ(latinOnly.Measure(text).Width, standard.Measure(text).Width) << text;
        EXPECT_EQ(Rendered(latinOnly, text), Rendered(standard, text)) << text;
        EXPECT_EQ(Rendered(latinOnlyToo, text), Rendered(standard, text)) << text;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Mironea: the font \"DejaVu Sans\" cannot draw every character; \"IPAMincho\" stands in for it.\n");

    // Text the face can draw keeps the face.
    EXPECT_NE(latinOnly.Measure("Rain.mp3").Width, standard.Measure("Rain.mp3").Width);
    // The fallback leaves the writer's own face setting unchanged.
    EXPECT_NE(std::filesystem::canonical(latinOnly.FontFile()).string().find("DejaVuSans"), std::string::npos);
}

// Unlike a non-empty text, an empty one writes no glyph box, so the fill survives.
TEST(TextWriter, EmptyTextDrawsNothing)
{
    TextWriter writer;
    Texture texture;
    texture.SetFillColour(0x80123456);
    texture.SetSize(4, 4);
    writer.Draw(texture, "");
    EXPECT_EQ(texture.Pixel(0, 0), 0x80123456u);
}

} // namespace
} // namespace mironea::gfx
