// The scene's three fonts: board characters and music title, collected lines, written form.
#include "screensaver/scene/TextWriters.h"

namespace mironea::scene {

TextWriters::TextWriters()
{
    // All three start from the window's font: the default Japanese face, 27 px, bold.
    for (gfx::TextWriter* writer : {&CellWriter, &LineWriter, &WrittenFormWriter}) {
        writer->SetFaceName(gfx::DefaultJapaneseFace);
        writer->SetPixelHeight(27);
        writer->SetStyleBits(gfx::StyleBold);
    }
    LineWriter.SetPointSize(15);
    WrittenFormWriter.SetPointSize(28);
}

void TextWriters::ApplyFont(const std::string& faceName, std::optional<std::uint8_t> styleBits)
{
    for (gfx::TextWriter* writer : {&CellWriter, &LineWriter, &WrittenFormWriter}) {
        writer->SetFaceName(faceName);
        if (styleBits)
            writer->SetStyleBits(*styleBits);
    }
}

} // namespace mironea::scene
