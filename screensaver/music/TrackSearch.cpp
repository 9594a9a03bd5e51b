// The search of a music folder on a worker thread: the tick takes the tracks once they are found
// and never waits for them.
#include "screensaver/music/TrackSearch.h"

namespace mironea::music {

TrackSearch::TrackSearch(Search search)
    : worker_([this, search = std::move(search)](std::stop_token stop) {
        tracks_ = search(stop);
        found_.store(true, std::memory_order_release);
    })
{
}

std::optional<std::vector<std::string>> TrackSearch::TakeTracks()
{
    if (taken_ || !found_.load(std::memory_order_acquire))
        return std::nullopt;
    taken_ = true;
    return std::move(tracks_);
}

} // namespace mironea::music
