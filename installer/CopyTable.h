// What the setup program copies, in order: from the distribution folder to the installed places.
#pragma once

#include <string>
#include <vector>

namespace mironea::installer {

enum class Place {
    SystemFolder, // the program folder of the installed screensaver
    SystemDataFolder, // its MironeaData/
    UserDataFolder, // the user's Kuorte/MironeaData
};

enum class IfExisting {
    Overwrite,
    Keep, // an existing file is the user's own: it stays as it is
};

struct CopyRow {
    std::string Source; // relative to the distribution folder
    Place Destination;
    IfExisting Existing;
    bool IsProgram; // installed executable (0755) rather than data (0644)
};

// The copies in the order they are made; the screensaver itself comes last, so that an
// installation that stops early never leaves a screensaver without its files.
const std::vector<CopyRow>& CopyTable();

} // namespace mironea::installer
