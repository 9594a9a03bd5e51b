// SpriteQueue: the sprite's vertices, drawing with colour, alpha blending and painter's order, and
// telling a frame that differs from the last one drawn.
#include "platform/gfx/SpriteQueue.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/gfx/Texture.h"

namespace mironea::gfx {
namespace {

TEST(SpriteQueue, DrawSpriteQueuesTheWholeImageAtItsPixelSize)
{
    Texture texture;
    texture.SetSize(30, 20);
    SpriteQueue queue;
    queue.DrawSprite(texture, -5, 7, 0xBBFFFFFF);
    ASSERT_EQ(queue.Count(), 1);
    const SpriteQueue::Sprite& sprite = queue.Sprites()[0];
    EXPECT_EQ(sprite.texture, &texture);
    EXPECT_EQ(sprite.x, -5.0f);
    EXPECT_EQ(sprite.y, 7.0f);
    const float expected[4][4] = {{0, 0, 0, 0}, {30, 0, 1, 0}, {0, 20, 0, 1}, {30, 20, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        const SpriteQueue::Vertex& v = sprite.vertices[i];
        EXPECT_EQ(v.dx, expected[i][0]) << i;
        EXPECT_EQ(v.dy, expected[i][1]) << i;
        EXPECT_EQ(v.u, expected[i][2]) << i;
        EXPECT_EQ(v.v, expected[i][3]) << i;
        EXPECT_EQ(v.argb, 0xBBFFFFFFu) << i;
    }
}

// Draws into a small ARGB surface through SDL's software renderer; no window needed.
class SpriteQueueDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 12, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    void TearDown() override
    {
        Texture::ReleaseAllGpu();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    std::uint32_t At(int x, int y) const
    {
        return static_cast<const std::uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0x00FFFFFF;
    }
    static void ExpectNear(std::uint32_t rgb, std::uint32_t want, const char* what)
    {
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((rgb >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 2)
                << what << std::hex << " got " << rgb << " want " << want;
    }
    static void Solid(Texture& texture, std::uint32_t argb)
    {
        texture.SetSize(2, 2);
        texture.FillRect(0, 0, 2, 2, argb);
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SpriteQueueDrawing, MultipliesByTheVertexColourAndBlendsInQueueOrder)
{
    Texture white;
    Texture halfRed;
    Texture empty;
    Solid(white, 0xFFFFFFFF);
    Solid(halfRed, 0x80FF0000);
    SpriteQueue queue;
    queue.DrawSprite(white, 0, 0, 0xFF7DCBE8); // title colour
    queue.DrawSprite(white, 2, 0, 0xBBFFFFFF); // collected-line text alpha
    queue.DrawSprite(white, 4, 0, 0xFFFFFFFF);
    queue.DrawSprite(halfRed, 4, 0, 0xFFFFFFFF); // over the white one
    queue.DrawSprite(empty, 6, 0, 0xFFFFFFFF); // no size: nothing
    queue.DrawSprite(halfRed, 8, 0, 0xFFFFFFFF);
    queue.DrawSprite(white, 8, 0, 0xFFFFFFFF); // later sprite covers the earlier
    queue.Draw(renderer_);
    EXPECT_EQ(queue.Count(), 0);
    ExpectNear(At(1, 1), 0x7DCBE8, "vertex colour ");
    ExpectNear(At(3, 1), 0xBBBBBB, "vertex alpha ");
    ExpectNear(At(5, 1), 0xFF7F7F, "blend over white ");
    ExpectNear(At(7, 1), 0x000000, "empty texture ");
    ExpectNear(At(9, 1), 0xFFFFFF, "painter's order ");
    ExpectNear(At(1, 3), 0x000000, "outside the sprites ");
}

TEST_F(SpriteQueueDrawing, ChangedPixelsAreUploadedAgain)
{
    Texture texture;
    Solid(texture, 0xFF00FF00);
    SpriteQueue queue;
    queue.DrawSprite(texture, 0, 0, 0xFFFFFFFF);
    queue.Draw(renderer_);
    texture.FillRect(0, 0, 2, 2, 0xFF0000FF);
    queue.DrawSprite(texture, 0, 0, 0xFFFFFFFF);
    queue.Draw(renderer_);
    ExpectNear(At(0, 0), 0x0000FF, "after the change ");
}

// A frame as the host queues it: a picture, a text, and one frame of a strip.
struct Frame {
    int textX = 40;
    std::uint32_t textColour = 0xBBFFFFFF;
    float stripU = 0.25f;
    bool withText = true;
    bool textFirst = false;
};

class SpriteQueueFrames : public SpriteQueueDrawing {
protected:
    void SetUp() override
    {
        SpriteQueueDrawing::SetUp();
        Solid(picture_, 0xFF336699);
        Solid(text_, 0x80FFFFFF);
        Solid(strip_, 0xFF00FF00);
    }
    void Queue(const Frame& frame)
    {
        if (frame.textFirst)
            queue_.DrawSprite(text_, frame.textX, 5, frame.textColour);
        queue_.DrawSprite(picture_, 0, 0, 0xFFFFFFFF);
        if (frame.withText && !frame.textFirst)
            queue_.DrawSprite(text_, frame.textX, 5, frame.textColour);
        const float u0 = frame.stripU;
        const float u1 = frame.stripU + 0.25f;
        queue_.Queue(strip_, 3, 1,
            {SpriteQueue::Vertex{0, 0, 0xFFFFFFFF, u0, 0}, {1, 0, 0xFFFFFFFF, u1, 0}, {0, 2, 0xFFFFFFFF, u0, 1},
                {1, 2, 0xFFFFFFFF, u1, 1}});
    }
    // Queues the frame and draws it when it differs from the last one drawn; returns whether it did.
    bool Present(const Frame& frame)
    {
        Queue(frame);
        if (!queue_.Changed()) {
            queue_.Clear();
            return false;
        }
        queue_.Draw(renderer_);
        return true;
    }

    Texture picture_;
    Texture text_;
    Texture strip_;
    SpriteQueue queue_;
};

TEST_F(SpriteQueueFrames, IdenticalConsecutiveFramesAreDrawnOnce)
{
    const Frame still;
    const Frame moved{.textX = 41};
    int drawn = 0;
    for (const Frame* frame : {&still, &still, &still, &moved, &moved, &still, &still})
        drawn += Present(*frame) ? 1 : 0;
    EXPECT_EQ(drawn, 3);
}

TEST_F(SpriteQueueFrames, AnyDifferenceFromTheLastFrameDrawnIsAChange)
{
    struct Case {
        const char* name;
        Frame frame;
    };
    const auto with = [](auto change) {
        Frame frame;
        change(frame);
        return frame;
    };
    const Case cases[] = {
        {"place", with([](Frame& f) { f.textX = 39; })},
        {"colour", with([](Frame& f) { f.textColour = 0xBBFFFFFE; })},
        {"part of the strip", with([](Frame& f) { f.stripU = 0.5f; })},
        {"a sprite fewer", with([](Frame& f) { f.withText = false; })},
        {"painter's order", with([](Frame& f) { f.textFirst = true; })},
    };
    for (const Case& c : cases) {
        queue_.ForgetLastFrame();
        ASSERT_TRUE(Present(Frame{})) << "a forgotten last frame is drawn";
        ASSERT_FALSE(Present(Frame{}));
        EXPECT_TRUE(Present(c.frame)) << c.name;
    }

    ASSERT_TRUE(Present(Frame{}));
    text_.FillRect(0, 0, 1, 1, 0x80FFFFFF); // the same pixels written again still count as new
    EXPECT_TRUE(Present(Frame{})) << "pixels written";
    text_.SetSize(2, 2);
    EXPECT_TRUE(Present(Frame{})) << "texture sized again";
    EXPECT_FALSE(Present(Frame{}));
    queue_.ForgetLastFrame();
    EXPECT_TRUE(Present(Frame{})) << "last frame forgotten";
}

} // namespace
} // namespace mironea::gfx
