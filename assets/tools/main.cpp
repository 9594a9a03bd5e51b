// Writes the generated pictures and sounds of the distribution into the folder given as the argument.
#include "assets/tools/Background.h"
#include "assets/tools/ImageFiles.h"
#include "assets/tools/Leaf.h"
#include "assets/tools/Logo.h"
#include "assets/tools/Snail.h"
#include "assets/tools/Sounds.h"
#include "assets/tools/WavFile.h"

#include <exception>
#include <iostream>
#include <string>

using namespace mironea::assets;

int main(int argc, char** argv)
{
    // Three arguments: the output folder, a second folder that receives only the logo, and a font
    // file for the logo.
    if (argc != 4) {
        std::cerr << "usage: mironea_asset_tools OUTPUT_FOLDER WINDOWS_FOLDER FONT_FILE\n";
        // Exit code 2 marks a usage error; 1 marks a failure while writing.
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    // The first exception stops the remaining files, and files already written stay in place.
    try {
        WriteBaselineJpeg(BackgroundPicture(), folder + "Haikei.jpg", 92);
        WriteBmp24(SnailStrip(Facing::Right), folder + "Katatumuri_0.bmp");
        WriteBmp24(SnailStrip(Facing::Left), folder + "Katatumuri_1.bmp");
        WriteBmp24(LeafPicture(), folder + "leaf.bmp");
        WriteWav16Mono(BoardStartChime(), folder + "shutudai.wav");
        WriteWav16Mono(PickUpSound(), folder + "MojiIdo.wav");
        WriteWav16Mono(CompletionFanfare(), folder + "seikai.wav");
        // The logo is the only file written outside the output folder, and the only one needing
        // the font path.
        WriteBmp24(LogoPicture(argv[3]), std::string(argv[2]) + "/Rogo.bmp");
    } catch (const std::exception& error) {
        std::cerr << "mironea_asset_tools: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
