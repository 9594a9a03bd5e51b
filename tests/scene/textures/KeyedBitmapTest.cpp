// The keyed sprites: black see-through in the leaf, pure green see-through in the snail sheets.
#include <filesystem>

#include <gtest/gtest.h>

#include "screensaver/scene/TextureInventory.h"
#include "tests/platform/gfx/BmpWriter.h"

namespace mironea::scene {
namespace {

using testing::BmpKind;
using testing::BmpWriter;

// For each test colour, records whether it stays opaque after the leaf's keying and after the
// snail's green keying. Only exact black or exact green is keyed, so the near colours stay opaque
// in both.
struct Colour {
    const char* name;
    std::uint32_t rgb;
    bool opaqueInSnail;
    bool opaqueInLeaf;
};

// These colours form the picture's single row, left to right, so column i holds Colours[i].
const Colour Colours[] = {
    {"black", 0x000000, true, false},
    {"green", 0x00FF00, false, true},
    {"near black", 0x010000, true, true},
    {"near green", 0x00FE00, true, true},
    {"white", 0xFFFFFF, true, true},
    {"brown", 0x804020, true, true},
};

struct Depth {
    const char* name;
    BmpKind kind;
};

// gtest prints a parameter through this, so failures name the bit depth instead of dumping bytes.
void PrintTo(const Depth& d, std::ostream* out)
{
    *out << d.name;
}

// Each instantiation writes the same colours at a different bit depth, so the keying is checked
// for palette, 24-bit and 32-bit files.
class KeyedBitmap : public ::testing::TestWithParam<Depth> {
protected:
    // Every pixel is written opaque. The file name carries the depth, so the instantiations write
    // separate files.
    std::string WritePicture() const
    {
        std::vector<std::uint32_t> pixels;
        for (const Colour& c : Colours)
            pixels.push_back(0xFF000000 | c.rgb);
        const std::string path
            = (std::filesystem::path(::testing::TempDir()) / (std::string("keyed_") + GetParam().name + ".bmp"))
                  .string();
        BmpWriter::Write(path, GetParam().kind, static_cast<int>(std::size(Colours)), 1, pixels);
        return path;
    }
};

// Both textures are loaded with LoadKeyedBitmap, which leaves black see-through. The snail
// expectations then require ColourKey to make every pixel in its rectangle that is not green
// opaque again, black included.
TEST_P(KeyedBitmap, LeafKeysBlackAndSnailKeysOnlyGreen)
{
    const std::string path = WritePicture();
    gfx::Texture leaf;
    gfx::Texture snail;
    std::string error;
    ASSERT_TRUE(LoadKeyedBitmap(leaf, path, &error)) << error;
    ASSERT_TRUE(LoadKeyedBitmap(snail, path, &error)) << error;
    snail.ColourKey(0, 0, snail.Width(), snail.Height(), 0xFF00FF00);
    for (int i = 0; i < static_cast<int>(std::size(Colours)); ++i) {
        const Colour& c = Colours[i];
        // A keyed pixel keeps its colour bits, and only its alpha drops to zero.
        EXPECT_EQ(leaf.Pixel(i, 0), (c.opaqueInLeaf ? 0xFF000000 : 0) | c.rgb) << "leaf, " << c.name;
        EXPECT_EQ(snail.Pixel(i, 0), (c.opaqueInSnail ? 0xFF000000 : 0) | c.rgb) << "snail, " << c.name;
    }
}

// The third argument names each instantiation after its Depth, for example
// Depths/KeyedBitmap.LeafKeysBlackAndSnailKeysOnlyGreen/bits24.
INSTANTIATE_TEST_SUITE_P(Depths, KeyedBitmap,
    ::testing::Values(
        Depth{"bits8", BmpKind::Palette8}, Depth{"bits24", BmpKind::Rgb24}, Depth{"bits32", BmpKind::Rgb32}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace mironea::scene
