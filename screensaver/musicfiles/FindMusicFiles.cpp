// The music folder check: does a folder, or any folder below it, hold a ".mid" or ".mp3" file?
#include "screensaver/musicfiles/FindMusicFiles.h"

#include "screensaver/musicfiles/MusicFiles.h"

#include <filesystem>
#include <set>

namespace mironea::musicfiles {

namespace fs = std::filesystem;

namespace {

// True once a file is found; every path below stops there.
bool Search(const fs::path& folder, std::set<fs::path>& searched, std::vector<std::string>& MusicFileList)
{
    std::error_code error;
    const fs::path real = fs::canonical(folder, error);
    if (error || !searched.insert(real).second)
        return false;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statError;
        if (it->is_directory(statError)) {
            if (Search(it->path(), searched, MusicFileList))
                return true;
        } else if (IsMusicFile(it->path().filename().string())) {
            MusicFileList.push_back(it->path().string());
            return true;
        }
    }
    return false;
}

} // namespace

void FindMusicFiles(const std::string& folder, std::vector<std::string>& MusicFileList)
{
    std::set<fs::path> searched;
    Search(fs::path(folder), searched, MusicFileList);
}

} // namespace mironea::musicfiles
