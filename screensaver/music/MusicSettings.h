// The "BGM" settings of "Settei.ini" that choose the background music.
#pragma once

#include <string>

namespace mironea::music {

struct MusicSettings {
    bool settingsFileExists = false;
    int Mode = 0; // 0 none, 1 one file, 2 random tracks of a folder
    std::string MusicName;
    std::string MusicFolda;
};

} // namespace mironea::music
