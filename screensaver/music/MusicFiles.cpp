// Music files on disk: their type by extension, their title, and the search of a folder tree.
#include "screensaver/music/MusicFiles.h"

#include <filesystem>
#include <set>

namespace mironea::music {

namespace fs = std::filesystem;

namespace {

// Recursion that appends each ".mid" or ".mp3" regular file to trackList, depth first; searched
// holds canonical paths, so a folder reached again through a link is entered only once.
void CollectInto(const fs::path& folder, std::set<fs::path>& searched, std::vector<std::string>& trackList)
{
    std::error_code error;
    fs::path real = fs::canonical(folder, error);
    if (error || !searched.insert(real).second)
        return;
    // A listing error ends this folder's loop, and the files found so far stay in trackList.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statError;
        // is_directory follows links, so linked folders are entered; when the status check fails,
        // both tests are false and the entry is skipped.
        if (it->is_directory(statError))
            CollectInto(it->path(), searched, trackList);
        else if (it->is_regular_file(statError) && IsMusicFile(it->path().string()))
            trackList.push_back(it->path().string());
    }
}

} // namespace

// Reads the file name only, so "/a.b/song" gives "" and "x/Song.MP3" gives ".mp3"; only ASCII
// letters are lowered.
std::string LowerExtension(const std::string& path)
{
    std::string name = MusicTitle(path);
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return "";
    std::string extension = name.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

bool IsMidiFile(const std::string& path)
{
    return LowerExtension(path) == ".mid";
}

bool IsMusicFile(const std::string& path)
{
    std::string extension = LowerExtension(path);
    return extension == ".mid" || extension == ".mp3";
}

// Splits at the last '/' only, so a path ending in '/' gives "".
std::string MusicTitle(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> CollectMusicFiles(const std::string& folder)
{
    std::set<fs::path> searched;
    std::vector<std::string> trackList;
    CollectInto(fs::path(folder), searched, trackList);
    return trackList;
}

} // namespace mironea::music
