// The background queue: each wanted text is rendered once, and a new board drops the old clips.
#include "platform/speech/SynthesisQueue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mironea::speech {
namespace {

// Renders a text into a clip of its code units and remembers every text it was asked for.
class FakeRenderer {
public:
    // The closure captures this, so the FakeRenderer must outlive the queue. The lock guards
    // rendered_ because the queue may call the closure from another thread.
    ClipRenderer Render()
    {
        return [this](const SpokenText& text) {
            std::lock_guard lock(mutex_);
            rendered_.push_back(text.SpeechText);
            return ClipOf(text.SpeechText);
        };
    }

    // Each code unit becomes one clip sample, so different texts give different clips that the
    // tests can compare.
    static Clip ClipOf(const std::u16string& text) { return Clip(text.begin(), text.end()); }

    int TimesRendered(const std::u16string& text)
    {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(rendered_.begin(), rendered_.end(), text));
    }

private:
    std::mutex mutex_;
    std::vector<std::u16string> rendered_;
};

TEST(SynthesisQueue, RendersEachPreparedTextOnce)
{
    FakeRenderer renderer;
    SynthesisQueue queue(renderer.Render());
    // "あ" is listed twice. It must still be rendered only once.
    queue.Prepare({{u"あ"}, {u"い"}, {u"う"}, {u"あ"}});

    // The texts are taken in a different order than prepared, and "あ" is taken twice. Every take
    // must return the matching clip.
    for (const std::u16string text : {u"う", u"あ", u"い", u"あ"}) {
        const auto clip = queue.Take({text});
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(*clip, FakeRenderer::ClipOf(text));
    }
    for (const std::u16string text : {u"あ", u"い", u"う"})
        EXPECT_EQ(renderer.TimesRendered(text), 1);
}

TEST(SynthesisQueue, RendersATextThatWasNotPrepared)
{
    FakeRenderer renderer;
    SynthesisQueue queue(renderer.Render());
    queue.Prepare({{u"あ"}});

    const auto clip = queue.Take({u"か"});
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(*clip, FakeRenderer::ClipOf(u"か"));
    EXPECT_EQ(renderer.TimesRendered(u"か"), 1);
}

TEST(SynthesisQueue, ANewBoardDropsThePreviousClips)
{
    FakeRenderer renderer;
    SynthesisQueue queue(renderer.Render());
    queue.Prepare({{u"あ"}});
    queue.Take({u"あ"});
    // The second Prepare drops the clip for "あ", so taking it again renders it a second time.
    queue.Prepare({{u"い"}});

    queue.Take({u"あ"});
    EXPECT_EQ(renderer.TimesRendered(u"あ"), 2);
    queue.Take({u"い"});
    EXPECT_EQ(renderer.TimesRendered(u"い"), 1);
}

} // namespace
} // namespace mironea::speech
