// SpriteQueue: the sprite's vertices, drawing with colour, alpha blending and painter's order at the
// window's scale, telling a frame that differs from the last one drawn, and drawing only what changed.
#include "platform/gfx/SpriteQueue.h"

#include <random>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/gfx/SceneFit.h"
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
    EXPECT_EQ(sprite.Texture, &texture);
    EXPECT_EQ(sprite.X, -5.0f);
    EXPECT_EQ(sprite.Y, 7.0f);
    const float expected[4][4] = {{0, 0, 0, 0}, {30, 0, 1, 0}, {0, 20, 0, 1}, {30, 20, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        const SpriteQueue::Vertex& v = sprite.Vertices[i];
        EXPECT_EQ(v.Dx, expected[i][0]) << i;
        EXPECT_EQ(v.Dy, expected[i][1]) << i;
        EXPECT_EQ(v.U, expected[i][2]) << i;
        EXPECT_EQ(v.V, expected[i][3]) << i;
        EXPECT_EQ(v.Argb, 0xBBFFFFFFu) << i;
    }
}

// Draws into a canvas like the window's (32-bit RGB), with the scene at its own size unless told.
class SpriteQueueDrawing : public ::testing::Test {
protected:
    void SetUp() override { canvas_ = NewCanvas(SceneWidth, SceneHeight); }
    void TearDown() override { SDL_FreeSurface(canvas_); }
    static SDL_Surface* NewCanvas(int w, int h)
    {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 0x12, 0x34, 0x56)); // what was there
        return canvas;
    }
    static std::uint32_t At(const SDL_Surface* canvas, int x, int y)
    {
        return static_cast<const std::uint32_t*>(canvas->pixels)[y * canvas->pitch / 4 + x] & 0x00FFFFFF;
    }
    std::uint32_t At(int x, int y) const { return At(canvas_, x, y); }
    static void ExpectNear(std::uint32_t rgb, std::uint32_t want, const char* what)
    {
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((rgb >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 2)
                << what << std::hex << " got " << rgb << " want " << want;
    }
    static void Solid(Texture& texture, std::uint32_t argb, int size = 2)
    {
        texture.SetSize(size, size);
        texture.FillRect(0, 0, size, size, argb);
    }
    std::vector<SDL_Rect> Draw(SpriteQueue& queue) { return queue.Draw(*canvas_, FitScene(canvas_->w, canvas_->h)); }

    SDL_Surface* canvas_ = nullptr;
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
    Draw(queue);
    EXPECT_EQ(queue.Count(), 0);
    ExpectNear(At(1, 1), 0x7DCBE8, "vertex colour ");
    ExpectNear(At(3, 1), 0xBBBBBB, "vertex alpha ");
    ExpectNear(At(5, 1), 0xFF7F7F, "blend over white ");
    ExpectNear(At(7, 1), 0x000000, "empty texture ");
    ExpectNear(At(9, 1), 0xFFFFFF, "painter's order ");
    ExpectNear(At(1, 3), 0x000000, "outside the sprites ");
}

// The scene scaled by 2 into a wider window: bars beside it, sprites copied at the texture's scaled
// size where the scaling puts their corner, nothing drawn over the bars.
TEST_F(SpriteQueueDrawing, DrawsAtTheWindowsScaleInsideTheScene)
{
    SDL_FreeSurface(canvas_);
    canvas_ = NewCanvas(1800, 1200);
    const SDL_Rect scene = FitScene(1800, 1200);
    ASSERT_EQ(scene.x, 100);
    Texture picture;
    Solid(picture, 0xFF00FF00, 3);
    Texture text;
    Solid(text, 0xFFFFFFFF, 3);
    text.SetDetailSource([](float scale) {
        ArgbImage drawnAgain{7, 5, std::vector<std::uint32_t>(35, 0xFFFF0000)};
        EXPECT_EQ(scale, 2.0f);
        return drawnAgain;
    });
    SpriteQueue queue;
    queue.DrawSprite(picture, 10, 20, 0xFFFFFFFF);
    queue.DrawSprite(text, 30, 20, 0xFFFFFFFF);
    queue.DrawSprite(picture, -2, 0, 0xFFFFFFFF); // one column inside the scene
    const std::vector<SDL_Rect> areas = Draw(queue);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].w, 1800) << "a first frame is drawn whole";

    ExpectNear(At(100 + 20, 40), 0x00FF00, "picture's corner ");
    ExpectNear(At(100 + 25, 45), 0x00FF00, "picture's far corner ");
    ExpectNear(At(100 + 26, 46), 0x000000, "past the picture ");
    ExpectNear(At(100 + 60 + 6, 40 + 4), 0xFF0000, "text drawn again at the scale ");
    ExpectNear(At(100 + 60 + 7, 40), 0x000000, "past the text ");
    ExpectNear(At(100, 0), 0x00FF00, "picture left of the scene ");
    ExpectNear(At(99, 0), 0x000000, "bar ");
    ExpectNear(At(1750, 600), 0x000000, "other bar ");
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
        Solid(picture_, 0xFF336699, 64);
        Solid(text_, 0x80FFFFFF, 8);
        strip_.SetSize(16, 4);
        for (int part = 0; part < 4; ++part)
            strip_.FillRect(part * 4, 0, 4, 4, 0xFF00FF00 + static_cast<std::uint32_t>(part) * 0x40);
    }
    void Queue(SpriteQueue& queue, const Frame& frame)
    {
        if (frame.textFirst)
            queue.DrawSprite(text_, frame.textX, 5, frame.textColour);
        queue.DrawSprite(picture_, 0, 0, 0xFFFFFFFF);
        if (frame.withText && !frame.textFirst)
            queue.DrawSprite(text_, frame.textX, 5, frame.textColour);
        const float u0 = frame.stripU;
        const float u1 = frame.stripU + 0.25f;
        queue.Queue(strip_, 3, 1,
            {SpriteQueue::Vertex{0, 0, 0xFFFFFFFF, u0, 0}, {4, 0, 0xFFFFFFFF, u1, 0}, {0, 4, 0xFFFFFFFF, u0, 1},
                {4, 4, 0xFFFFFFFF, u1, 1}});
    }
    // Queues the frame and draws it when it differs from the last one drawn; returns whether it did.
    bool Present(const Frame& frame)
    {
        Queue(queue_, frame);
        if (!queue_.Changed()) {
            queue_.Clear();
            return false;
        }
        Draw(queue_);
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
    text_.SetSize(8, 8);
    EXPECT_TRUE(Present(Frame{})) << "texture sized again";
    EXPECT_FALSE(Present(Frame{}));
    queue_.ForgetLastFrame();
    EXPECT_TRUE(Present(Frame{})) << "last frame forgotten";
}

// Frame after frame of random changes, drawn only where they changed, give the very pixels of each
// frame drawn whole; and what lies outside every changed sprite is left alone.
TEST_F(SpriteQueueFrames, DrawingOnlyTheChangesGivesTheWholeFrame)
{
    std::mt19937 random(7);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1300, 900}}) { // 1.5 times, with bars
        SDL_FreeSurface(canvas_);
        canvas_ = NewCanvas(width, height);
        queue_.ForgetLastFrame();
        for (int step = 0; step < 60; ++step) {
            Frame frame;
            frame.textX = 30 + pick(20);
            frame.textColour = pick(2) ? 0xBBFFFFFF : 0xFF7DCBE8;
            frame.stripU = static_cast<float>(pick(4)) / 4;
            frame.withText = pick(5) != 0;
            frame.textFirst = pick(6) == 0;
            if (pick(8) == 0)
                text_.FillRect(pick(8), pick(8), 2, 2, 0xFFFF0000);
            Present(frame);

            SpriteQueue whole;
            SDL_Surface* reference = NewCanvas(canvas_->w, canvas_->h);
            Queue(whole, frame);
            whole.Draw(*reference, FitScene(reference->w, reference->h));
            ASSERT_EQ(SDL_memcmp(reference->pixels, canvas_->pixels, static_cast<std::size_t>(canvas_->pitch) * canvas_->h), 0)
                << "step " << step << " at " << canvas_->w << " wide";
            SDL_FreeSurface(reference);
        }
    }
}

TEST_F(SpriteQueueFrames, OnlyTheChangedPlacesAreDrawnAgain)
{
    Present(Frame{});
    SDL_Rect far{700, 500, 10, 10};
    SDL_FillRect(canvas_, &far, SDL_MapRGB(canvas_->format, 0xAB, 0xCD, 0xEF)); // left alone unless redrawn
    Queue(queue_, Frame{.textX = 44});
    const std::vector<SDL_Rect> areas = Draw(queue_);
    ASSERT_EQ(areas.size(), 1u) << "where the text was and is now overlap";
    EXPECT_TRUE(areas[0].x == 40 && areas[0].y == 5 && areas[0].w == 12 && areas[0].h == 8)
        << areas[0].x << "," << areas[0].y << " " << areas[0].w << "x" << areas[0].h;
    EXPECT_EQ(At(705, 505), 0xABCDEFu);
}

// The sprites after one that came or went move up or down the queue but not on the screen.
TEST_F(SpriteQueueFrames, ASpriteTakenOutOrPutInMarksOnlyItsOwnPlace)
{
    struct Case {
        const char* name;
        Frame from, to;
    };
    const Case cases[] = {
        {"the text taken out", Frame{}, Frame{.withText = false}},
        {"the text put in", Frame{.withText = false}, Frame{}},
    };
    for (const Case& c : cases) {
        queue_.ForgetLastFrame();
        Present(c.from);
        Queue(queue_, c.to);
        const std::vector<SDL_Rect> areas = Draw(queue_);
        ASSERT_EQ(areas.size(), 1u) << c.name;
        EXPECT_TRUE(areas[0].x == 40 && areas[0].y == 5 && areas[0].w == 8 && areas[0].h == 8)
            << c.name << ": " << areas[0].x << "," << areas[0].y << " " << areas[0].w << "x" << areas[0].h;
    }
}

} // namespace
} // namespace mironea::gfx
