// Writes how a collected-line text looks at a screen's scale, as grey PPM pictures of its glyphs'
// coverage: drawn directly by the text writer at the scaled size, and drawn at the scene's size and
// then stretched (as a scaled-up scene would show it).
//   glyphcheck SCALE TEXT DIRECT.ppm STRETCHED.ppm
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/gfx/StretchImage.h"
#include "screensaver/scene/RenderTextToTexture.h"
#include "screensaver/scene/TextWriters.h"
#include "screensaver/scene/TextureInventory.h"

namespace {

using mironea::gfx::ArgbImage;

bool WriteCoverage(const char* path, const ArgbImage& image)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.Width << ' ' << image.Height << "\n255\n";
    for (std::uint32_t pixel : image.Pixels) {
        const char alpha = static_cast<char>(pixel >> 24);
        out << alpha << alpha << alpha;
    }
    return static_cast<bool>(out);
}

ArgbImage TextImage(mironea::gfx::TextWriter& writer, const char* text)
{
    mironea::gfx::Texture texture;
    mironea::scene::RenderTextToTexture(texture, mironea::scene::TextureInventory::NoBoxTexture, text, writer);
    return texture.TakeImage();
}

} // namespace

int main(int argc, char** argv)
{
    const double scale = argc == 5 ? std::atof(argv[1]) : 0;
    if (scale <= 0) {
        std::fprintf(stderr, "usage: glyphcheck SCALE TEXT DIRECT.ppm STRETCHED.ppm\n");
        return 2;
    }
    mironea::scene::TextWriters sceneSize;
    mironea::scene::TextWriters screenSize;
    const int scaledHeight = static_cast<int>(std::lround(sceneSize.LineWriter.PixelHeight() * scale));
    screenSize.LineWriter.SetPixelHeight(scaledHeight);

    const ArgbImage direct = TextImage(screenSize.LineWriter, argv[2]);
    const ArgbImage small = TextImage(sceneSize.LineWriter, argv[2]);
    const ArgbImage stretched = mironea::gfx::StretchImage(small, static_cast<int>(std::lround(small.Width * scale)),
        static_cast<int>(std::lround(small.Height * scale)));
    if (direct.Pixels.empty() || !WriteCoverage(argv[3], direct) || !WriteCoverage(argv[4], stretched)) {
        std::fprintf(stderr, "glyphcheck: cannot draw or write the text\n");
        return 1;
    }
    return 0;
}
