// Music files on disk: their type by extension, their title, and the search of a folder tree.
#include "screensaver/musicfiles/MusicFiles.h"

#include "screensaver/musicfiles/KernelFileSystems.h"

#include <filesystem>
#include <set>

namespace mironea::musicfiles {

namespace fs = std::filesystem;

namespace {

// State shared by one whole walk: the kernel folders read once, the stop token, the callback and
// the canonical folders already entered.
struct Walk {
    std::vector<std::string> KernelFolders;
    std::stop_token Stop;
    // A reference, so a Walk must not outlive its callback; WalkMusicFiles keeps it local to its
    // call.
    const std::function<void(const std::string&)>& Found;
    std::set<fs::path> Searched;
};

// The folder's canonical path guards against link loops and keeps the search out of the kernel's
// pseudo file systems, also when a link leads into them.
void WalkFolder(const fs::path& folder, Walk& walk)
{
    std::error_code error;
    fs::path real = fs::canonical(folder, error);
    // The path is resolved first, so a link into /proc is judged by its target; a folder that
    // cannot be resolved is skipped.
    if (error || IsInsideAny(real.string(), walk.KernelFolders) || !walk.Searched.insert(real).second)
        return;
    // Every recursion level checks stop before each entry, so a request made inside Found ends the
    // whole walk; FindMusicFiles relies on this to stop after one hit.
    for (fs::directory_iterator it(folder, error), end; !error && it != end && !walk.Stop.stop_requested();
         it.increment(error)) {
        std::error_code statError;
        // An entry whose status cannot be read is neither directory nor file and is passed over.
        if (it->is_directory(statError))
            WalkFolder(it->path(), walk);
        else if (it->is_regular_file(statError) && IsMusicFile(it->path().string()))
            walk.Found(it->path().string());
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

void WalkMusicFiles(
    const std::string& folder, std::stop_token stop, const std::function<void(const std::string&)>& found)
{
    Walk walk{KernelFolders(), std::move(stop), found, {}};
    WalkFolder(fs::path(folder), walk);
}

std::vector<std::string> CollectMusicFiles(const std::string& folder, std::stop_token stop)
{
    // With the default stop token no stop can be requested, so every file is collected; the lambda
    // holds tracks by reference for the call.
    std::vector<std::string> tracks;
    WalkMusicFiles(folder, std::move(stop), [&tracks](const std::string& track) { tracks.push_back(track); });
    return tracks;
}

} // namespace mironea::musicfiles
