// Texture: sizing, rectangle fill, colour key, BMP and JPEG loading, and the image at a screen's scale.
#include "platform/gfx/Texture.h"

#include <filesystem>
#include <fstream>

#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>

#include "tests/platform/gfx/BmpWriter.h"

namespace mironea::gfx {
namespace {

using testing::BmpKind;
using testing::BmpWriter;

// Places scratch files in gtest's temporary folder. Each case uses its own name so that no file
// written by one case is read by another.
std::string TempPath(const std::string& name)
{
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// SetSize reads the fill colour at the moment it is called. It replaces every pixel, so a later
// colour only appears after the next SetSize.
TEST(Texture, SetSizeFillsEveryPixelWithTheFillColour)
{
    Texture texture;
    texture.SetFillColour(0x00FFFFFF);
    texture.SetSize(3, 2);
    ASSERT_EQ(texture.Width(), 3);
    ASSERT_EQ(texture.Height(), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(texture.Pixels()[i], 0x00FFFFFFu);
    texture.SetFillColour(0x12345678);
    texture.SetSize(1, 1);
    EXPECT_EQ(texture.Pixel(0, 0), 0x12345678u);
}

// A texture sized without SetFillColour starts with all pixels at 0. FillRect stores the colour
// exactly, alpha included, and clips it to the texture. Rectangle (2,1,10,10) covers only x 2–3
// and y 1–2. Rectangle (-5,-5,6,6) spans x and y from -5 to 0, which leaves only pixel (0,0).
TEST(Texture, FillRectWritesTheExactColourClippedToTheLogicalArea)
{
    Texture texture;
    texture.SetSize(4, 3);
    texture.FillRect(2, 1, 10, 10, 0xBB5A4F4F);
    texture.FillRect(-5, -5, 6, 6, 0x01020304);
    const std::uint32_t expected[3][4] = {
        {0x01020304, 0, 0, 0},
        {0, 0, 0xBB5A4F4F, 0xBB5A4F4F},
        {0, 0, 0xBB5A4F4F, 0xBB5A4F4F},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(texture.Pixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(Texture, ColourKeyMatchesRgbOnlyAndMakesEverythingElseOpaque)
{
    struct Case {
        std::uint32_t before;
        std::uint32_t after;
    };
    const Case cases[] = {
        {0xFF00FF00, 0x0000FF00}, // key colour, opaque: transparent, RGB kept
        {0x0000FF00, 0x0000FF00}, // key colour already transparent
        {0x3400FF00, 0x0000FF00}, // alpha of the key is not compared
        {0x0000FE00, 0xFF00FE00}, // near key: opaque
        {0x00010000, 0xFF010000}, // transparent other colour becomes opaque
        {0x80FFFFFF, 0xFFFFFFFF},
    };
    Texture texture;
    texture.SetSize(static_cast<int>(std::size(cases)), 1);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        texture.FillRect(i, 0, 1, 1, cases[i].before);
    // The key's own alpha is ignored as well; only its green RGB is compared.
    texture.ColourKey(0, 0, texture.Width(), texture.Height(), 0xFF00FF00);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        EXPECT_EQ(texture.Pixel(i, 0), cases[i].after) << std::hex << cases[i].before;
}

// The rectangle (1,0,5,5) is clipped to the 2×1 texture, so only pixel (1,0) is keyed. Its
// transparent black does not match the white key, so it turns opaque black, while pixel (0,0)
// keeps alpha 0.
TEST(Texture, ColourKeyLeavesPixelsOutsideTheRectangle)
{
    Texture texture;
    texture.SetFillColour(0x00000000);
    texture.SetSize(2, 1);
    texture.ColourKey(1, 0, 5, 5, 0xFFFFFFFF);
    EXPECT_EQ(texture.Pixel(0, 0), 0x00000000u);
    EXPECT_EQ(texture.Pixel(1, 0), 0xFF000000u);
}

// These six pixels make a 3×2 picture. Several colours differ from black or from the key green by
// one step in a single channel, so a swapped or shifted channel shows up.
const std::vector<std::uint32_t> Picture = {
    0xFF000000,
    0xFF00FF00,
    0xFF010000,
    0xFF00FE00,
    0xFFFFFFFF,
    0xFF123456,
};

// stored is what BmpWriter puts in the file; loaded is what the texture must hold after LoadBmp.
struct BmpCase {
    const char* name;
    BmpKind kind;
    std::vector<std::uint32_t> stored;
    std::vector<std::uint32_t> loaded;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const BmpCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextureBmp : public ::testing::TestWithParam<BmpCase> { };

// The texture takes its 3×2 size from the file, not from any earlier SetSize.
TEST_P(TextureBmp, LoadsAtItsOwnSizeWithTheExpectedAlpha)
{
    const BmpCase& c = GetParam();
    const std::string path = TempPath(std::string(c.name) + ".bmp");
    BmpWriter::Write(path, c.kind, 3, 2, c.stored);
    Texture texture;
    std::string error;
    ASSERT_TRUE(texture.LoadBmp(path, &error)) << error;
    ASSERT_EQ(texture.Width(), 3);
    ASSERT_EQ(texture.Height(), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(texture.Pixels()[i], c.loaded[i]) << c.name << " pixel " << i;
}

// Replaces the top byte of each Picture pixel with the given alpha and keeps the RGB.
std::vector<std::uint32_t> WithAlpha(std::uint32_t alpha)
{
    std::vector<std::uint32_t> result;
    for (std::uint32_t p : Picture)
        result.push_back((p & 0x00FFFFFF) | alpha << 24);
    return result;
}

// The palette and 24-bit files load as the opaque Picture. A plain 32-bit file loads opaque
// whatever its fourth byte holds. Only the 32-bit file with an alpha mask keeps its 0x40 alpha.
INSTANTIATE_TEST_SUITE_P(Depths, TextureBmp,
    ::testing::Values(BmpCase{"palette8", BmpKind::Palette8, Picture, Picture},
        BmpCase{"rgb24", BmpKind::Rgb24, Picture, Picture},
        // The fourth byte of a plain 32-bit picture is reserved: never alpha.
        BmpCase{"rgb32_zero", BmpKind::Rgb32, WithAlpha(0), Picture},
        BmpCase{"rgb32_partial", BmpKind::Rgb32, WithAlpha(0x40), Picture},
        BmpCase{"argb32", BmpKind::Argb32WithAlphaMask, WithAlpha(0x40), WithAlpha(0x40)}),
    [](const auto& p) { return std::string(p.param.name); });

// Covers a 4-bit palette file, a text file, a missing file and a BMP passed to LoadJpeg. Each load
// must return false, put the path in the error, and leave the 2×2 texture and its pixels as they
// were.
TEST(Texture, FailedLoadsNameTheFileAndLeaveTheTextureUnchanged)
{
    const std::string fourBit = TempPath("four_bit.bmp");
    BmpWriter::Write(fourBit, BmpKind::Palette4, 3, 2, Picture);
    const std::string notBmp = TempPath("not_a_picture.bmp");
    std::ofstream(notBmp) << "hello";
    const std::string notJpeg = TempPath("not_a_picture.jpg");
    std::ofstream(notJpeg) << "hello, this is not a JPEG file at all";
    struct Case {
        std::string path;
        bool jpeg;
    };
    const Case cases[] = {
        {fourBit, false},
        {notBmp, false},
        {TempPath("missing.bmp"), false},
        {notJpeg, true},
        {TempPath("missing.jpg"), true},
        {fourBit, true},
    };
    for (const Case& c : cases) {
        Texture texture;
        texture.SetSize(2, 2);
        texture.FillRect(0, 0, 2, 2, 0x11223344);
        std::string error;
        const bool loaded = c.jpeg ? texture.LoadJpeg(c.path, &error) : texture.LoadBmp(c.path, &error);
        EXPECT_FALSE(loaded) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_EQ(texture.Width(), 2);
        EXPECT_EQ(texture.Pixel(1, 1), 0x11223344u);
    }
}

// A JPEG loads fully opaque at the size stored in the file.
TEST(Texture, LoadsAJpegOpaqueAtItsOwnSize)
{
    Texture texture;
    std::string error;
    ASSERT_TRUE(texture.LoadJpeg(MIRONEA_TEST_SOURCE_DIR "/picture.jpg", &error)) << error;
    ASSERT_EQ(texture.Width(), 32);
    ASSERT_EQ(texture.Height(), 8);
    // Left half red, right half blue; lossy coding moves channels only a little.
    const auto near = [](std::uint32_t pixel, std::uint32_t want) {
        // Each RGB channel may differ by at most 8; the sample points x=2 and x=29 lie well inside
        // their halves.
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 8)
                return false;
        return (pixel >> 24) == 0xFF;
    };
    EXPECT_TRUE(near(texture.Pixel(2, 4), 0xFFFF0000)) << std::hex << texture.Pixel(2, 4);
    EXPECT_TRUE(near(texture.Pixel(29, 4), 0xFF0000FF)) << std::hex << texture.Pixel(29, 4);
}

// pitch counts bytes per row, so dividing by 4 turns it into a 32-bit pixel index.
std::uint32_t SurfacePixel(const SDL_Surface* surface, int x, int y)
{
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
}

// At scale 1.0 the surface uses the texture's own pixels. At 1.8, 10 × 6 becomes 18 × 10.8, which
// rounds to 18 × 11. The stretched copy is kept until a pixel changes, and an empty texture yields
// no surface.
TEST(Texture, AtAScaleThePictureIsStretchedOnceAndMadeAgainOnlyWhenItChanges)
{
    Texture picture;
    picture.SetSize(10, 6);
    picture.FillRect(0, 0, 10, 6, 0xFF204080);
    SDL_Surface* own = picture.Surface(1.0f);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->pixels, picture.Pixels()) << "at the scene's own scale the texture is drawn as it is";
    EXPECT_TRUE(picture.Opaque());

    SDL_Surface* scaled = picture.Surface(1.8f);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->w, 18);
    EXPECT_EQ(scaled->h, 11);
    EXPECT_EQ(SurfacePixel(scaled, 9, 5), 0xFF204080u);
    const void* made = scaled->pixels;
    EXPECT_EQ(picture.Surface(1.8f)->pixels, made) << "kept while nothing changed";

    // A transparent pixel both forces the surface to be made again and clears Opaque.
    picture.FillRect(0, 0, 1, 1, 0x00000000);
    SDL_Surface* again = picture.Surface(1.8f);
    EXPECT_EQ(SurfacePixel(again, 0, 0) >> 24, 0u) << "the change is drawn";
    EXPECT_FALSE(picture.Opaque());

    Texture empty;
    EXPECT_EQ(empty.Surface(2.0f), nullptr);
}

// While a detail source is set, Surface asks it for an image at the requested scale and uses that
// image's own size (9×5 here) instead of stretching the 4×2 texture. The next SetSize drops the
// source, so scale 2.0 then gives width 8.
TEST(Texture, ADetailSourceDrawsTheImageAgainAtTheScaleUntilTheNextSize)
{
    Texture text;
    text.SetSize(4, 2);
    float askedFor = 0;
    text.SetDetailSource([&](float scale) {
        askedFor = scale;
        return ArgbImage{9, 5, std::vector<std::uint32_t>(45, 0x80FFFFFF)};
    });
    SDL_Surface* detail = text.Surface(2.25f);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(askedFor, 2.25f);
    EXPECT_EQ(detail->w, 9);
    EXPECT_EQ(SurfacePixel(detail, 8, 4), 0x80FFFFFFu);

    text.SetSize(4, 2); // a new image: stretched from now on
    EXPECT_EQ(text.Surface(2.0f)->w, 8);
}

} // namespace
} // namespace mironea::gfx
