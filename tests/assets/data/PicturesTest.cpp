// The committed pictures have the sizes, keys and contrast the scene relies on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <string>

namespace {

// Test names from file names: "leaf.bmp" gives "leaf".
std::string FileStem(const char* file)
{
    // Cuts at the first dot, so "Katatumuri_0.bmp" gives "Katatumuri_0", a test name made only of
    // letters, digits and underscores as gtest requires.
    const std::string name = file;
    return name.substr(0, name.find('.'));
}

const std::string DataDir = MIRONEA_ASSET_DATA_DIR;

constexpr int SceneWidth = 800;
constexpr int SceneHeight = 600;
constexpr int BoardTop = 70;
constexpr int MusicTitleRoom = 30; // a 27-pixel title, 3 pixels above the bottom edge
// The snail sheet holds this many frames side by side, so a frame is the sheet's width divided by
// it.
constexpr int SnailFrames = 8;

struct Rgb {
    Uint8 r, g, b;
    bool operator==(const Rgb&) const = default;
};
// The see-through keys: each leaf's corners must be Black and each snail frame's corners
// PureGreen.
constexpr Rgb Black{0, 0, 0};
constexpr Rgb PureGreen{0, 255, 0};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives a null Surface when the file is missing or unreadable, which every test checks before use,
// printing SDL_GetError.
Surface LoadBmp(const std::string& name)
{
    return Surface(SDL_LoadBMP((DataDir + "/" + name).c_str()), SDL_FreeSurface);
}

Rgb PixelAt(SDL_Surface* s, int x, int y)
{
    // Copies just BytesPerPixel bytes into a zeroed word, so a 24-bit pixel is read without
    // touching the byte after it; SDL_GetRGB then splits the word by the surface's own format.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 value = 0;
    SDL_memcpy(&value, p, s->format->BytesPerPixel);
    Rgb c{};
    SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
    return c;
}

double Linear(Uint8 channel)
{
    // Undoes the sRGB curve: 128 gives 0.502, above 0.04045, so ((0.502 + 0.055) / 1.055)^2.4 ≈
    // 0.216.
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Rgb c)
{
    // The weights sum to 1, so white gives 1.0 and black 0.
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// Only the header is read, which is enough for the size, the component count and whether the scans
// are progressive.
TEST(Background, IsAnOpaque800x600BaselineJpeg)
{
    std::unique_ptr<FILE, decltype(&std::fclose)> file(
        std::fopen((DataDir + "/Haikei.jpg").c_str(), "rb"), std::fclose);
    ASSERT_TRUE(file);
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file.get());
    ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
    EXPECT_EQ(info.image_width, static_cast<JDIMENSION>(SceneWidth));
    EXPECT_EQ(info.image_height, static_cast<JDIMENSION>(SceneHeight));
    EXPECT_EQ(info.num_components, 3);
    EXPECT_FALSE(jpeg_has_multiple_scans(&info)) << "progressive JPEG";
    jpeg_destroy_decompress(&info);
}

struct SnailCase {
    const char* file;
    const char* mirrorOf; // the sheet facing the other way, frame by frame; nullptr for none
};

void PrintTo(const SnailCase& c, std::ostream* out)
{
    *out << c.file;
}

class SnailSheet : public ::testing::TestWithParam<SnailCase> { };

TEST_P(SnailSheet, HasEightKeyedFramesThatFitOnALeaf)
{
    Surface sheet = LoadBmp(GetParam().file);
    Surface leaf = LoadBmp("leaf.bmp");
    ASSERT_TRUE(sheet && leaf) << SDL_GetError();
    EXPECT_EQ(sheet->format->BitsPerPixel, 24);
    // The width must split into eight equal frames, or every later frame offset would be off.
    ASSERT_EQ(sheet->w % SnailFrames, 0);
    const int frameWidth = sheet->w / SnailFrames;
    // Drawn at (X + 10, Y + 5) of its cell, the snail stays on its own leaf.
    EXPECT_LE(frameWidth + 10, leaf->w);
    EXPECT_LE(sheet->h + 5, leaf->h);

    for (int f = 0; f < SnailFrames; ++f) {
        // Each frame's four corners must be the key colour, so the frame's box is see-through at
        // its edges.
        const int left = f * frameWidth, right = left + frameWidth - 1, bottom = sheet->h - 1;
        for (auto [x, y] : {std::pair{left, 0}, {right, 0}, {left, bottom}, {right, bottom}})
            EXPECT_EQ(PixelAt(sheet.get(), x, y), PureGreen) << "frame " << f << " corner " << x << "," << y;
        int opaque = 0;
        for (int y = 0; y < sheet->h; ++y)
            for (int x = left; x <= right; ++x) {
                const Rgb c = PixelAt(sheet.get(), x, y);
                if (c == PureGreen)
                    continue;
                ++opaque;
                // Edges lean toward the dark outline; a greenish edge would show a fringe on the leaves.
                EXPECT_FALSE(c.g > 160 && c.g > c.r + 60 && c.g > c.b + 60) << "green fringe at " << x << "," << y;
            }
        // More than a quarter of the frame must be drawn; for a 40 by 30 frame that is over 300
        // pixels.
        EXPECT_GT(opaque, frameWidth * sheet->h / 4) << "frame " << f << " is nearly empty";
    }
}

TEST_P(SnailSheet, FramesAnimateAndMirrorTheOtherFacing)
{
    Surface sheet = LoadBmp(GetParam().file);
    ASSERT_TRUE(sheet) << SDL_GetError();
    const int frameWidth = sheet->w / SnailFrames;
    // True at the first pixel where frame a and frame b differ at the same offset within the
    // frame.
    auto framesDiffer = [&](int a, int b) {
        for (int y = 0; y < sheet->h; ++y)
            for (int x = 0; x < frameWidth; ++x)
                if (!(PixelAt(sheet.get(), a * frameWidth + x, y) == PixelAt(sheet.get(), b * frameWidth + x, y)))
                    return true;
        return false;
    };
    // The modulo pairs the last frame with the first, so the animation must also move as it wraps
    // around.
    for (int f = 0; f < SnailFrames; ++f)
        EXPECT_TRUE(framesDiffer(f, (f + 1) % SnailFrames)) << "frame " << f;

    if (!GetParam().mirrorOf)
        return;
    Surface other = LoadBmp(GetParam().mirrorOf);
    ASSERT_TRUE(other && other->w == sheet->w && other->h == sheet->h);
    // Column x of a frame must equal column frameWidth - 1 - x of the same-numbered frame in the
    // other sheet: frames keep their order and each is flipped on its own.
    for (int f = 0; f < SnailFrames; ++f)
        for (int y = 0; y < sheet->h; ++y)
            for (int x = 0; x < frameWidth; ++x)
                ASSERT_EQ(PixelAt(sheet.get(), f * frameWidth + x, y),
                    PixelAt(other.get(), f * frameWidth + frameWidth - 1 - x, y))
                    << "frame " << f << " at " << x << "," << y;
}

// Only Katatumuri_1 names a mirror, so the mirror check runs once, against Katatumuri_0.
INSTANTIATE_TEST_SUITE_P(BothFacings, SnailSheet,
    ::testing::Values(SnailCase{"Katatumuri_0.bmp", nullptr}, SnailCase{"Katatumuri_1.bmp", "Katatumuri_0.bmp"}),
    [](const auto& test) { return FileStem(test.param.file); });

TEST(Leaf, BoardOfNineByNineLeavesFitsBetweenTextLineAndMusicTitle)
{
    Surface leaf = LoadBmp("leaf.bmp");
    ASSERT_TRUE(leaf) << SDL_GetError();
    EXPECT_EQ(leaf->format->BitsPerPixel, 24);
    // Nine leaves across and down; a 60 by 55 leaf would take 540 of the 800 pixels, and 70 + 495
    // = 565 of the 570 left above the music title.
    EXPECT_LE(9 * leaf->w, SceneWidth);
    EXPECT_LE(BoardTop + 9 * leaf->h, SceneHeight - MusicTitleRoom);
    EXPECT_GE(leaf->w, 17 + 27) << "a cell's character starts 17 pixels in and is 27 pixels wide";
    EXPECT_GE(leaf->h, 10 + 27);
}

TEST(Leaf, CornersAreTransparentAndTheCharacterSitsOnOpaqueLeafWithContrast)
{
    Surface leaf = LoadBmp("leaf.bmp");
    ASSERT_TRUE(leaf) << SDL_GetError();
    const int right = leaf->w - 1, bottom = leaf->h - 1;
    for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
        EXPECT_EQ(PixelAt(leaf.get(), x, y), Black) << "corner " << x << "," << y;

    // The character's glyph box, 27 pixels from (17, 10); black there would punch holes in the leaf.
    double luminance = 0;
    int count = 0;
    for (int y = 10; y < 37; ++y)
        for (int x = 17; x < 44; ++x) {
            const Rgb c = PixelAt(leaf.get(), x, y);
            EXPECT_NE(c, Black) << "hole in the leaf at " << x << "," << y;
            luminance += RelativeLuminance(c);
            ++count;
        }
    // White's luminance 1 plus 0.05, over the mean luminance plus 0.05; a mean of 0.18 gives 1.05
    // / 0.23 ≈ 4.57, just enough.
    const double contrastWithWhite = 1.05 / (luminance / count + 0.05);
    EXPECT_GE(contrastWithWhite, 4.5) << "white characters would not read on the leaf";
}

} // namespace
