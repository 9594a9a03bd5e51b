// Renders speech texts into playable clips on a background thread, ahead of when they are spoken.
#pragma once

#include "platform/speech/SpokenText.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace mironea::speech {

using Clip = std::vector<std::uint8_t>;
using ClipRenderer = std::function<Clip(const SpokenText& text)>;

// Prepare and Take are called from one thread; the renderer runs on the queue's own thread.
class SynthesisQueue {
public:
    explicit SynthesisQueue(ClipRenderer render);
    ~SynthesisQueue();
    SynthesisQueue(const SynthesisQueue&) = delete;
    SynthesisQueue& operator=(const SynthesisQueue&) = delete;

    // Drops every clip and waiting text of before, then renders these texts in order.
    void Prepare(const std::vector<SpokenText>& texts);
    // The clip of this text: ready at once when prepared, else after it has been rendered (first
    // in line when it was not asked for before).
    std::shared_ptr<const Clip> Take(const SpokenText& text);

private:
    void Run();

    ClipRenderer render_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<SpokenText> waiting_;
    SpokenText rendering_;
    bool busy_ = false;
    std::set<SpokenText> wanted_;
    std::map<SpokenText, std::shared_ptr<const Clip>> ready_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace mironea::speech
