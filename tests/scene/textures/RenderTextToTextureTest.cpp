// RenderTextToTexture: sizes, italic allowance, box, the empty-text rule, and drawing again at a scale.
#include "screensaver/scene/RenderTextToTexture.h"

#include <cstring>

#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>

#include "screensaver/scene/TextWriters.h"
#include "screensaver/scene/TextureInventory.h"

namespace mironea::scene {
namespace {

// The sample text used by every case in this file.
const char* const Line = "いそがばまわれ";

// Italic styles get an extra width of half an "a" so slanted glyphs fit; upright styles get none.
// Height always equals the measured height, and the box always takes the text texture's size.
TEST(RenderTextToTexture, TextAndBoxAreAsWideAsTheTextPlusTheItalicAllowance)
{
    struct Case {
        const char* name;
        std::uint8_t style;
        bool italic;
    };
    const Case cases[] = {
        {"upright", 0, false},
        {"bold", gfx::StyleBold, false},
        {"italic", gfx::StyleItalic, true},
        {"bold italic", gfx::StyleBold | gfx::StyleItalic, true},
    };
    for (const Case& c : cases) {
        // A fresh TextWriters for each case keeps one case's style from carrying into the next.
        TextWriters writers;
        writers.ApplyFont("ＭＳ 明朝", c.style);
        gfx::TextWriter& writer = writers.LineWriter;
        const gfx::TextSize measured = writer.Measure(Line);
        const int allowance = c.italic ? writer.Measure("a").Width / 2 : 0;
        ASSERT_GT(measured.Width, 0);
        ASSERT_TRUE(!c.italic || allowance > 0);
        gfx::Texture text;
        gfx::Texture box;
        RenderTextToTexture(text, &box, Line, writer);
        EXPECT_EQ(text.Width(), measured.Width + allowance) << c.name;
        EXPECT_EQ(text.Height(), measured.Height) << c.name;
        EXPECT_EQ(box.Width(), text.Width()) << c.name;
        EXPECT_EQ(box.Height(), text.Height()) << c.name;
    }
}

// Every box pixel is BoxColour. Every text pixel is white in its colour channels, so glyphs show
// only through alpha, and at least one pixel differs from TextBackground. The top-right corner
// stays background.
TEST(RenderTextToTexture, BoxIsFilledWithTheBoxColourAndTextLiesOnTransparentWhite)
{
    TextWriters writers;
    gfx::Texture text;
    gfx::Texture box;
    RenderTextToTexture(text, &box, Line, writers.LineWriter);
    for (int i = 0; i < box.Width() * box.Height(); ++i)
        ASSERT_EQ(box.Pixels()[i], BoxColour) << i;
    int glyphPixels = 0;
    for (int i = 0; i < text.Width() * text.Height(); ++i) {
        ASSERT_EQ(text.Pixels()[i] & 0x00FFFFFF, 0x00FFFFFFu);
        glyphPixels += text.Pixels()[i] != TextBackground;
    }
    EXPECT_GT(glyphPixels, 0);
    EXPECT_EQ(text.Pixel(text.Width() - 1, 0), TextBackground);
}

// A null box is accepted: only the text texture is rendered, at the writer's measured height.
TEST(RenderTextToTexture, WithoutABoxOnlyTheTextIsRendered)
{
    TextWriters writers;
    gfx::Texture text;
    RenderTextToTexture(text, nullptr, "あああ", writers.LineWriter);
    EXPECT_EQ(text.Height(), writers.LineWriter.Measure("あああ").Height);
}

// Empty text must return before touching either texture. The marker written at box pixel (0, 0)
// would be lost if the box were filled again.
TEST(RenderTextToTexture, EmptyTextLeavesBothTexturesAsTheyWere)
{
    TextWriters writers;
    gfx::Texture text;
    gfx::Texture box;
    RenderTextToTexture(text, &box, Line, writers.LineWriter);
    const std::vector<std::uint32_t> textBefore(text.Pixels(), text.Pixels() + text.Width() * text.Height());
    const int boxWidth = box.Width();
    box.FillRect(0, 0, 1, 1, 0x01020304);
    RenderTextToTexture(text, &box, "", writers.LineWriter);
    ASSERT_EQ(text.Width() * text.Height(), static_cast<int>(textBefore.size()));
    EXPECT_TRUE(std::equal(textBefore.begin(), textBefore.end(), text.Pixels()));
    EXPECT_EQ(box.Width(), boxWidth);
    EXPECT_EQ(box.Pixel(0, 0), 0x01020304u);
}

// The default heights are 27 for cells, 20 for lines and 37 for written forms. With no stored
// style, ApplyFont changes the face but keeps bold; a given style, here italic, is applied. No
// call changes a height.
TEST(TextWriters, StartFromTheWindowFontAtTheirSizes)
{
    TextWriters writers;
    EXPECT_EQ(writers.CellWriter.PixelHeight(), 27);
    EXPECT_EQ(writers.LineWriter.PixelHeight(), 20);
    EXPECT_EQ(writers.WrittenFormWriter.PixelHeight(), 37);
    writers.ApplyFont("IPAGothic", std::nullopt);
    for (gfx::TextWriter* writer : {&writers.CellWriter, &writers.LineWriter, &writers.WrittenFormWriter}) {
        EXPECT_EQ(writer->FaceName(), "IPAGothic");
        EXPECT_EQ(writer->StyleBits(), gfx::StyleBold); // kept when no style is stored
    }
    EXPECT_EQ(writers.LineWriter.PixelHeight(), 20); // the settings never change sizes
    writers.ApplyFont("IPAGothic", std::uint8_t{gfx::StyleItalic});
    EXPECT_TRUE(writers.WrittenFormWriter.Italic());
}

// On a larger screen the glyphs are those the writer draws at the scaled size, not stretched ones.
TEST(RenderTextToTexture, AtAScaleTextAndBoxAreDrawnAgainWithTheScaledFont)
{
    // Surface(1.8f) must redraw text and box with the writer scaled by 1.8, so the result is
    // compared byte for byte with a direct render at that scaled pixel height.
    TextWriters writers;
    writers.ApplyFont("ＭＳ 明朝", gfx::StyleItalic);
    gfx::TextWriter& writer = writers.LineWriter;
    gfx::Texture text;
    gfx::Texture box;
    RenderTextToTexture(text, &box, Line, writer);

    gfx::Texture direct;
    TextWriters scaledWriters;
    scaledWriters.ApplyFont("ＭＳ 明朝", gfx::StyleItalic);
    scaledWriters.LineWriter.SetPixelHeight(writer.Scaled(1.8f).PixelHeight());
    RenderTextToTexture(direct, TextureInventory::NoBoxTexture, Line, scaledWriters.LineWriter);

    SDL_Surface* detail = text.Surface(1.8f);
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->w, direct.Width());
    ASSERT_EQ(detail->h, direct.Height());
    // The comparison covers width × height four-byte pixels, from the surface and from the direct
    // texture alike.
    EXPECT_EQ(std::memcmp(detail->pixels, direct.Pixels(), static_cast<std::size_t>(detail->w) * detail->h * 4), 0);
    SDL_Surface* boxDetail = box.Surface(1.8f);
    EXPECT_EQ(boxDetail->w, detail->w);
    EXPECT_EQ(boxDetail->h, detail->h);
    // The scaled box must match the scaled text's size and still start with BoxColour.
    EXPECT_EQ(static_cast<const std::uint32_t*>(boxDetail->pixels)[0], BoxColour);
}

} // namespace
} // namespace mironea::scene
