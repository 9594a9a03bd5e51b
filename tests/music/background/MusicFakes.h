// A recording music player and a host with a hand-set clock.
#pragma once

#include "platform/audio/MusicPlayback.h"
#include "screensaver/music/MusicHost.h"
#include "tests/support/MusicFolder.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mironea::music::test {

using mironea::test::MusicFolder;

class FakePlayer : public audio::MusicPlayback {
public:
    std::map<std::string, int> playSeconds; // by path; 0 when not listed
    std::set<std::string> damaged; // paths that fail to open
    bool playing = false; // what IsPlaying answers

    std::vector<std::string> calls; // "Open <path>", "Play", "Stop", "Close"
    mutable int playingQueries = 0;

    bool Open(const std::string& path, std::string* error) override;
    int PlaySeconds() const override;
    void Play() override { calls.push_back("Play"); }
    void Stop() override { calls.push_back("Stop"); }
    void Close() override;
    bool IsPlaying() const override;

    std::vector<std::string> Opened() const;
    int Count(const std::string& call) const;

private:
    std::string open_;
};

class FakeHost : public MusicHost, public TitleDisplay {
public:
    std::uint32_t now = 0;
    int messageRuns = 0;
    std::vector<std::string> titles;
    std::vector<std::string> errors;

    std::uint32_t Now() override { return now; }
    void ProcessMessages() override { ++messageRuns; }
    void RenderTitle(const std::string& utf8) override { titles.push_back(utf8); }
    void ReportMusicError(const std::string& message) override { errors.push_back(message); }
};

} // namespace mironea::music::test
