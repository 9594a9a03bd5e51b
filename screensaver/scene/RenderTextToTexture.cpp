// Turns a text into a texture of white glyphs, with an optional box of the same size behind it.
#include "screensaver/scene/RenderTextToTexture.h"

#include <string>

namespace mironea::scene {

namespace {

// The text's extent, with room for a slanted last glyph: it leans past the measure by half an "a".
gfx::TextSize Extent(gfx::TextWriter& writer, std::string_view utf8)
{
    const int allowance = writer.Italic() ? writer.Measure("a").Width / 2 : 0;
    gfx::TextSize size = writer.Measure(utf8);
    size.Width += allowance;
    return size;
}

void DrawText(gfx::Texture& text, std::string_view utf8, gfx::TextWriter& writer)
{
    const gfx::TextSize size = Extent(writer, utf8);
    text.SetSize(size.Width, size.Height);
    text.FillRect(0, 0, size.Width, size.Height, TextBackground);
    writer.Draw(text, utf8);
}

void DrawBox(gfx::Texture& box, const gfx::TextSize& size)
{
    box.SetSize(size.Width, size.Height);
    box.FillRect(0, 0, size.Width, size.Height, BoxColour);
}

} // namespace

void RenderTextToTexture(gfx::Texture& text, gfx::Texture* box, std::string_view utf8, gfx::TextWriter& writer)
{
    if (utf8.empty())
        return;
    DrawText(text, utf8, writer);
    text.SetDetailSource([&writer, utf8 = std::string(utf8)](float scale) {
        gfx::Texture detail;
        DrawText(detail, utf8, writer.Scaled(scale));
        return detail.TakeImage();
    });
    if (!box)
        return;
    DrawBox(*box, Extent(writer, utf8));
    box->SetDetailSource([&writer, utf8 = std::string(utf8)](float scale) {
        gfx::Texture detail;
        DrawBox(detail, Extent(writer.Scaled(scale), utf8));
        return detail.TakeImage();
    });
}

} // namespace mironea::scene
