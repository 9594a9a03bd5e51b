// Turns a text into a texture of white glyphs, with an optional box of the same size behind it.
#include "screensaver/scene/RenderTextToTexture.h"

namespace mironea::scene {

void RenderTextToTexture(gfx::Texture& text, gfx::Texture* box, std::string_view utf8, gfx::TextWriter& writer)
{
    if (utf8.empty())
        return;
    // Slanted glyphs lean past the measured extent; half an "a" leaves room for the last one.
    const int allowance = writer.Italic() ? writer.Measure("a").Width / 2 : 0;
    const gfx::TextSize size = writer.Measure(utf8);
    if (box) {
        box->SetSize(size.Width + allowance, size.Height);
        box->FillRect(0, 0, box->Width(), box->Height(), BoxColour);
    }
    text.SetSize(size.Width + allowance, size.Height);
    text.FillRect(0, 0, text.Width(), text.Height(), TextBackground);
    writer.Draw(text, utf8);
}

} // namespace mironea::scene
