// TextureInventory::Load: the pictures of the program data folder, and the file a failure names.
#include "screensaver/scene/TextureInventory.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/platform/gfx/BmpWriter.h"
#include "tests/support/ScratchFolder.h"

namespace mironea::scene {
namespace {

namespace fs = std::filesystem;
using testing::BmpKind;
using testing::BmpWriter;

// The four files Load reads from the folder. The failure test removes each one in turn.
const char* const PictureFiles[] = {"Haikei.jpg", "Katatumuri_0.bmp", "Katatumuri_1.bmp", "leaf.bmp"};

class TextureInventoryLoad : public ::testing::Test {
protected:
    // Clearing the folder first lets a repeated SetUp restore every file. The background is copied
    // from a test JPEG. Each bitmap is two pixels, black then pure green, so the keying of each
    // texture can be read back.
    void SetUp() override
    {
        folder_ = scratch_.Path() / "MironeaData";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy_file(fs::path(MIRONEA_TEST_SOURCE_DIR) / "../../platform/gfx/picture.jpg", folder_ / "Haikei.jpg");
        // Each picture: black, then pure green.
        for (const char* name : {"Katatumuri_0.bmp", "Katatumuri_1.bmp", "leaf.bmp"})
            BmpWriter::Write((folder_ / name).string(), BmpKind::Rgb24, 2, 1, {0xFF000000, 0xFF00FF00});
    }
    // The trailing slash makes Folder() + name the exact path the error message must contain.
    std::string Folder() const { return folder_.string() + "/"; }

    test::ScratchFolder scratch_;
    fs::path folder_;
};

// The copied background is 32 wide and opaque. The snail sheets keep black and lose green; the
// leaf does the reverse. Load leaves the cell textures unsized.
TEST_F(TextureInventoryLoad, LoadsEveryPictureWithItsKeys)
{
    TextureInventory textures;
    std::string error;
    ASSERT_TRUE(textures.Load(Folder(), &error)) << error;
    EXPECT_EQ(textures.BackgroundTexture.Width(), 32);
    EXPECT_EQ(textures.BackgroundTexture.Pixel(0, 0) >> 24, 0xFFu);
    for (const gfx::Texture& snail : textures.SnailTextures) {
        EXPECT_EQ(snail.Pixel(0, 0), 0xFF000000u);
        EXPECT_EQ(snail.Pixel(1, 0), 0x0000FF00u);
    }
    EXPECT_EQ(textures.LeafTexture.Pixel(0, 0), 0x00000000u);
    EXPECT_EQ(textures.LeafTexture.Pixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(textures.CellTextures[80].Width(), 0); // sized only when the board is set up
}

TEST_F(TextureInventoryLoad, AMissingPictureFailsNamingTheFile)
{
    for (const char* missing : PictureFiles) {
        // Running SetUp again restores every picture, so each pass misses exactly one.
        SetUp();
        fs::remove(folder_ / missing);
        TextureInventory textures;
        std::string error;
        EXPECT_FALSE(textures.Load(Folder(), &error)) << missing;
        EXPECT_NE(error.find(Folder() + missing), std::string::npos) << error;
    }
}

} // namespace
} // namespace mironea::scene
