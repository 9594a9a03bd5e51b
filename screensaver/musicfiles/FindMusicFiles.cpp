// The music folder check: does a folder, or any folder below it, hold a ".mid" or ".mp3" file?
#include "screensaver/musicfiles/FindMusicFiles.h"

#include "screensaver/musicfiles/MusicFiles.h"

namespace mironea::musicfiles {

void FindMusicFiles(const std::string& folder, std::vector<std::string>& MusicFileList)
{
    std::stop_source firstFound;
    WalkMusicFiles(folder, firstFound.get_token(), [&](const std::string& track) {
        MusicFileList.push_back(track);
        firstFound.request_stop();
    });
}

} // namespace mironea::musicfiles
