// A recording music player, a host with a hand-set clock, and a folder of music files on disk.
#include "MusicFakes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace mironea::music::test {

namespace fs = std::filesystem;

bool FakePlayer::Open(const std::string& path, std::string* error)
{
    calls.push_back("Open " + path);
    if (damaged.count(path)) {
        *error = path + ": damaged";
        return false;
    }
    open_ = path;
    return true;
}

int FakePlayer::PlaySeconds() const
{
    auto it = playSeconds.find(open_);
    return it == playSeconds.end() ? 0 : it->second;
}

void FakePlayer::Close()
{
    calls.push_back("Close");
    open_.clear();
}

bool FakePlayer::IsPlaying() const
{
    ++playingQueries;
    return playing;
}

std::vector<std::string> FakePlayer::Opened() const
{
    std::vector<std::string> paths;
    for (const std::string& call : calls)
        if (call.rfind("Open ", 0) == 0)
            paths.push_back(call.substr(5));
    return paths;
}

int FakePlayer::Count(const std::string& call) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

MusicFolder::MusicFolder()
{
    std::string pattern = (fs::temp_directory_path() / "mironea-music-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
}

MusicFolder::~MusicFolder()
{
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string MusicFolder::Path(const std::string& relative) const
{
    return relative.empty() ? root_.string() : (root_ / relative).string();
}

std::string MusicFolder::AddFile(const std::string& relative) const
{
    fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    return path.string();
}

std::string MusicFolder::AddFolder(const std::string& relative) const
{
    fs::create_directories(root_ / relative);
    return Path(relative);
}

} // namespace mironea::music::test
