// Renders speech texts into playable clips on a background thread, ahead of when they are spoken.
#include "platform/speech/SynthesisQueue.h"

#include <algorithm>

namespace mironea::speech {

SynthesisQueue::SynthesisQueue(ClipRenderer render)
    : render_(std::move(render))
    , worker_([this] { Run(); })
{
}

SynthesisQueue::~SynthesisQueue()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void SynthesisQueue::Prepare(const std::vector<SpokenText>& texts)
{
    {
        std::lock_guard lock(mutex_);
        ready_.clear();
        wanted_.clear();
        waiting_.clear();
        for (const SpokenText& text : texts) {
            if (wanted_.insert(text).second)
                waiting_.push_back(text);
        }
    }
    changed_.notify_all();
}

std::shared_ptr<const Clip> SynthesisQueue::Take(const SpokenText& text)
{
    std::unique_lock lock(mutex_);
    wanted_.insert(text);
    if (!ready_.contains(text) && !(busy_ && rendering_ == text)) {
        // Asked for now: it goes first, whether it was waiting further back or not at all.
        std::erase(waiting_, text);
        waiting_.push_front(text);
        changed_.notify_all();
    }
    changed_.wait(lock, [&] { return stopping_ || ready_.contains(text); });
    auto found = ready_.find(text);
    return found == ready_.end() ? nullptr : found->second;
}

void SynthesisQueue::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            return;
        const SpokenText text = waiting_.front();
        waiting_.pop_front();
        rendering_ = text;
        busy_ = true;
        lock.unlock();
        auto clip = std::make_shared<const Clip>(render_(text));
        lock.lock();
        busy_ = false;
        // A text of an earlier board that nobody asks for any more is dropped.
        if (wanted_.contains(text))
            ready_[text] = std::move(clip);
        changed_.notify_all();
    }
}

} // namespace mironea::speech
