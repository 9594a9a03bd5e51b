// The game's texts rendered into the scene's textures with the three writers: board characters,
// collected lines, written form, and the music title.
#pragma once

#include "screensaver/music/MusicHost.h"
#include "screensaver/play/GameState.h"
#include "screensaver/play/PlayHost.h"
#include "screensaver/scene/TextWriters.h"
#include "screensaver/scene/TextureInventory.h"

#include <string>

namespace mironea::scene {

class SceneText final : public play::TextRendering, public music::TitleDisplay {
public:
    SceneText(const play::GameState& state, TextureInventory& textures, TextWriters& writers)
        : state_(state)
        , textures_(textures)
        , writers_(writers)
    {
    }

    void RenderCellText(int cellIndex, std::u16string_view ch) override;
    void RenderCollectedLines() override;
    int CollectedLineTextWidth(int k) override;
    void RenderWrittenFormLines() override;
    // Into MusicTitleTexture, with the board characters' writer.
    void RenderTitle(const std::string& utf8) override;

private:
    const play::GameState& state_;
    TextureInventory& textures_;
    TextWriters& writers_;
};

} // namespace mironea::scene
