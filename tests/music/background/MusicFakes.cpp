// A recording music player and a host with a hand-set clock.
#include "MusicFakes.h"

#include <algorithm>

namespace mironea::music::test {

// Every attempt is recorded, failed or not, so Opened counts retries of damaged paths. A failure
// leaves the previously open path in place.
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
    // The length comes from playSeconds for the open path; an unlisted path gives 0.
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
    // Counts queries even though the method is const, which is why playingQueries is mutable.
    ++playingQueries;
    return playing;
}

std::vector<std::string> FakePlayer::Opened() const
{
    std::vector<std::string> paths;
    // rfind at position 0 tests for the "Open " prefix, and substr(5) drops those five characters.
    for (const std::string& call : calls)
        if (call.rfind("Open ", 0) == 0)
            paths.push_back(call.substr(5));
    return paths;
}

int FakePlayer::Count(const std::string& call) const
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

} // namespace mironea::music::test
