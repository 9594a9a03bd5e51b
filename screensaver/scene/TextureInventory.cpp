// Every texture of the scene, in the order they are created and released.
#include "screensaver/scene/TextureInventory.h"

namespace mironea::scene {

namespace {

constexpr std::uint32_t KeyedFill = 0x00FFFFFF;
constexpr std::uint32_t BlackKey = 0x00000000;
constexpr std::uint32_t GreenKey = 0xFF00FF00;

// The snail sheets keep their black outlines: only pure green is see-through.
bool LoadSnail(gfx::Texture& texture, const std::string& fileName, std::string* error)
{
    if (!LoadKeyedBitmap(texture, fileName, error))
        return false;
    texture.ColourKey(0, 0, texture.Width(), texture.Height(), GreenKey);
    return true;
}

} // namespace

bool LoadKeyedBitmap(gfx::Texture& texture, const std::string& fileName, std::string* error)
{
    texture.SetFillColour(KeyedFill);
    if (!texture.LoadBmp(fileName, error))
        return false;
    texture.ColourKey(0, 0, texture.Width(), texture.Height(), BlackKey);
    return true;
}

bool TextureInventory::Load(const std::string& programDataFolder, std::string* error)
{
    return BackgroundTexture.LoadJpeg(programDataFolder + "Haikei.jpg", error)
        && LoadSnail(SnailTextures[0], programDataFolder + "Katatumuri_0.bmp", error)
        && LoadSnail(SnailTextures[1], programDataFolder + "Katatumuri_1.bmp", error)
        && LoadKeyedBitmap(LeafTexture, programDataFolder + "leaf.bmp", error);
}

} // namespace mironea::scene
