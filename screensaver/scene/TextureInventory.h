// Every texture of the scene, in the order they are created and released.
#pragma once

#include <array>
#include <string>

#include "platform/gfx/Texture.h"
#include "screensaver/play/GameState.h"

namespace mironea::scene {

struct TextureInventory {
    gfx::Texture BackgroundTexture;
    std::array<gfx::Texture, 2> SnailTextures;
    gfx::Texture LeafTexture;
    std::array<gfx::Texture, play::CellCount> CellTextures; // row × 9 + column
    std::array<gfx::Texture, 2> CollectedLineTextures;
    std::array<gfx::Texture, 2> CollectedLineBoxTextures;
    std::array<gfx::Texture, 3> WrittenFormTextures;
    std::array<gfx::Texture, 3> WrittenFormBoxTextures;
    gfx::Texture MusicTitleTexture;
    // Passed as the box of a text that gets none.
    static constexpr gfx::Texture* NoBoxTexture = nullptr;

    // Loads the background, snail and leaf pictures; *error names a file that is missing or unreadable.
    bool Load(const std::string& programDataFolder, std::string* error);
};

// Loads a BMP on a transparent white fill and makes its black pixels transparent.
bool LoadKeyedBitmap(gfx::Texture& texture, const std::string& fileName, std::string* error);

} // namespace mironea::scene
