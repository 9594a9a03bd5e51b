// Music files on disk: their type by extension, their title, and the search of a folder tree.
#include "screensaver/musicfiles/MusicFiles.h"

#include "screensaver/musicfiles/KernelFileSystems.h"

#include <filesystem>
#include <set>

namespace mironea::musicfiles {

namespace fs = std::filesystem;

namespace {

struct Search {
    std::vector<std::string> KernelFolders;
    std::stop_token Stop;
    std::set<fs::path> Searched;
    std::vector<std::string> TrackList;
};

// The folder's canonical path guards against link loops and keeps the search out of the kernel's
// pseudo file systems, also when a link leads into them.
void CollectInto(const fs::path& folder, Search& search)
{
    std::error_code error;
    fs::path real = fs::canonical(folder, error);
    if (error || IsInsideAny(real.string(), search.KernelFolders) || !search.Searched.insert(real).second)
        return;
    for (fs::directory_iterator it(folder, error), end; !error && it != end && !search.Stop.stop_requested();
         it.increment(error)) {
        std::error_code statError;
        if (it->is_directory(statError))
            CollectInto(it->path(), search);
        else if (it->is_regular_file(statError) && IsMusicFile(it->path().string()))
            search.TrackList.push_back(it->path().string());
    }
}

} // namespace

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

std::string MusicTitle(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> CollectMusicFiles(const std::string& folder, std::stop_token stop)
{
    Search search{KernelFolders(), stop, {}, {}};
    CollectInto(fs::path(folder), search);
    return std::move(search.TrackList);
}

} // namespace mironea::musicfiles
