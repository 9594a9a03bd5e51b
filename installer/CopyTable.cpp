// What the setup program copies, in order: from the distribution folder to the installed places.
#include "installer/CopyTable.h"

namespace mironea::installer {

const std::vector<CopyRow>& CopyTable()
{
    static const std::vector<CopyRow> rows{
        {"MironeaData/Haikei.jpg", Place::SystemDataFolder, IfExisting::Overwrite, false},
        {"MironeaData/Katatumuri_0.bmp", Place::SystemDataFolder, IfExisting::Overwrite, false},
        {"MironeaData/Katatumuri_1.bmp", Place::SystemDataFolder, IfExisting::Overwrite, false},
        {"MironeaData/leaf.bmp", Place::SystemDataFolder, IfExisting::Overwrite, false},
        {"MironeaData/MojiIdo.wav", Place::SystemDataFolder, IfExisting::Overwrite, false},
        {"MironeaData/seikai.wav", Place::SystemDataFolder, IfExisting::Overwrite, false},
        {"MironeaData/shutudai.wav", Place::SystemDataFolder, IfExisting::Overwrite, false},
        {"MironeaData/ReadMe.txt", Place::SystemDataFolder, IfExisting::Overwrite, false},
        {"音声記号列仕様.pdf", Place::SystemDataFolder, IfExisting::Overwrite, false},
        // Speaks a speech text, for users who write their own.
        {"mironea-say", Place::SystemFolder, IfExisting::Overwrite, true},
        // The settings dialog seeds a missing added-words file from the program folder.
        {"追加する言葉.txt", Place::SystemFolder, IfExisting::Overwrite, false},
        {"追加する言葉.txt", Place::UserDataFolder, IfExisting::Keep, false},
        // The settings dialog, loaded by "Mironea.scr /c" from its own folder.
        {"MironeaSettei.so", Place::SystemFolder, IfExisting::Overwrite, false},
        {"Mironea.scr", Place::SystemFolder, IfExisting::Overwrite, true},
    };
    return rows;
}

} // namespace mironea::installer
