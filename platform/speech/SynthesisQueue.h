// Renders speech texts into playable clips on a background thread, ahead of when they are spoken.
#pragma once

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
using ClipRenderer = std::function<Clip(const std::u16string& speechText)>;

// Prepare and Take are called from one thread; the renderer runs on the queue's own thread.
class SynthesisQueue {
public:
    explicit SynthesisQueue(ClipRenderer render);
    ~SynthesisQueue();
    SynthesisQueue(const SynthesisQueue&) = delete;
    SynthesisQueue& operator=(const SynthesisQueue&) = delete;

    // Drops every clip and waiting text of before, then renders these texts in order.
    void Prepare(const std::vector<std::u16string>& speechTexts);
    // The clip of this text: ready at once when prepared, else after it has been rendered (first
    // in line when it was not asked for before).
    std::shared_ptr<const Clip> Take(const std::u16string& speechText);

private:
    void Run();

    ClipRenderer render_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::u16string> waiting_;
    std::u16string rendering_;
    bool busy_ = false;
    std::set<std::u16string> wanted_;
    std::map<std::u16string, std::shared_ptr<const Clip>> ready_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace mironea::speech
