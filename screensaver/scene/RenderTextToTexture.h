// Turns a text into a texture of white glyphs, with an optional box of the same size behind it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gfx/TextWriter.h"
#include "platform/gfx/Texture.h"

namespace mironea::scene {

constexpr std::uint32_t BoxColour = 0xBB5A4F4F;
constexpr std::uint32_t TextBackground = 0x00FFFFFF;

// An empty text changes neither texture. box may be TextureInventory::NoBoxTexture (null). At another
// scale than the scene's own, both are drawn again with the writer's face at the scaled size, so the
// writer must outlive the textures.
void RenderTextToTexture(gfx::Texture& text, gfx::Texture* box, std::string_view utf8, gfx::TextWriter& writer);

} // namespace mironea::scene
