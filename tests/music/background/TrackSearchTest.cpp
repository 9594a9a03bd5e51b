// The music folder search on its worker thread: the tick takes the tracks without waiting.
#include "screensaver/music/TrackSearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace mironea::music {
namespace {

// A search that ends only when the test lets it.
class Gate {
public:
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // Waits until the gate opens or the search is asked to stop; true when it opened.
    bool Pass(std::stop_token stop)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait(lock, stop, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool open_ = false;
};

TEST(TrackSearchTest, TracksAreHandedOverOnceWhenTheSearchIsOver)
{
    Gate gate;
    std::atomic<bool> over = false;
    TrackSearch search([&](std::stop_token stop) {
        gate.Pass(stop);
        over = true;
        return std::vector<std::string>{"/m/a.mp3", "/m/b.mid"};
    });
    for (int tick = 0; tick < 100; ++tick)
        EXPECT_FALSE(search.TakeTracks()) << "nothing while the search runs";

    gate.Open();
    std::optional<std::vector<std::string>> tracks;
    while (!(tracks = search.TakeTracks()))
        std::this_thread::yield();
    EXPECT_TRUE(over);
    EXPECT_EQ(*tracks, (std::vector<std::string>{"/m/a.mp3", "/m/b.mid"}));
    EXPECT_FALSE(search.TakeTracks()) << "handed over once";
}

TEST(TrackSearchTest, ASearchThatIsStillRunningIsStoppedWhenItGoes)
{
    Gate gate;
    bool opened = true;
    {
        TrackSearch search([&](std::stop_token stop) {
            opened = gate.Pass(stop);
            return std::vector<std::string>{};
        });
        EXPECT_FALSE(search.TakeTracks());
    }
    EXPECT_FALSE(opened) << "the search was told to stop, and was waited for";
}

} // namespace
} // namespace mironea::music
