// The game's texts rendered into the scene's textures with the three writers.
#include "screensaver/scene/SceneText.h"

#include "platform/text/Utf.h"
#include "screensaver/scene/RenderTextToTexture.h"

namespace mironea::scene {

// The UTF-16 character is converted to UTF-8 for the renderer. An empty ch returns early, so the
// cell's texture keeps whatever it last held.
void SceneText::RenderCellText(int cellIndex, std::u16string_view ch)
{
    RenderTextToTexture(
        textures_.CellTextures[cellIndex], TextureInventory::NoBoxTexture, text::Utf16ToUtf8(ch), writers_.CellWriter);
}

void SceneText::RenderCollectedLines()
{
    // The loop runs over the two texture slots and reads state_.CollectedLine by the same index.
    // Each line gets a box of the same size behind it.
    for (std::size_t k = 0; k < textures_.CollectedLineTextures.size(); ++k) {
        RenderTextToTexture(textures_.CollectedLineTextures[k], &textures_.CollectedLineBoxTextures[k],
            text::Utf16ToUtf8(state_.CollectedLine[k]), writers_.LineWriter);
    }
}

// The width of the last non-empty text drawn into line k, including the italic allowance.
int SceneText::CollectedLineTextWidth(int k)
{
    return textures_.CollectedLineTextures[k].Width();
}

void SceneText::RenderWrittenFormLines()
{
    // There are three slots, each paired with a box; the same rule holds here, and an empty line
    // leaves both of its textures unchanged.
    for (std::size_t i = 0; i < textures_.WrittenFormTextures.size(); ++i) {
        RenderTextToTexture(textures_.WrittenFormTextures[i], &textures_.WrittenFormBoxTextures[i],
            text::Utf16ToUtf8(state_.WrittenFormLine[i]), writers_.WrittenFormWriter);
    }
}

void SceneText::RenderTitle(const std::string& utf8)
{
    RenderTextToTexture(textures_.MusicTitleTexture, TextureInventory::NoBoxTexture, utf8, writers_.CellWriter);
}

} // namespace mironea::scene
