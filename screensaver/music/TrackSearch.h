// The search of a music folder on a worker thread: the tick takes the tracks once they are found
// and never waits for them.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace mironea::music {

class TrackSearch {
public:
    using Search = std::function<std::vector<std::string>(std::stop_token)>;

    // Starts the search at once; it should end early when its stop token asks it to.
    explicit TrackSearch(Search search);
    // Asks the search to stop and waits for it (it stops at its next folder entry).
    ~TrackSearch() = default;
    TrackSearch(const TrackSearch&) = delete;
    TrackSearch& operator=(const TrackSearch&) = delete;

    // The tracks once the search is over, handed out once; nullopt before that and afterwards.
    std::optional<std::vector<std::string>> TakeTracks();

private:
    std::vector<std::string> tracks_;
    std::atomic<bool> found_ = false;
    bool taken_ = false;
    std::jthread worker_; // last, so that it is stopped and joined before the members it fills go
};

} // namespace mironea::music
