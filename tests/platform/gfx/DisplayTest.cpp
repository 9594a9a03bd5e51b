// Display: opens, draws a frame and maps window points, when an X display is there.
#include "platform/gfx/Display.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/gfx/SpriteQueue.h"
#include "platform/gfx/Texture.h"

namespace mironea::gfx {
namespace {

TEST(Display, OpensAWindowAndPresentsAFrame)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    setenv("MIRONEA_WINDOW", "1", 1);
    std::string error;
    std::unique_ptr<Display> display = Display::Create(&error);
    ASSERT_NE(display, nullptr) << error;
    EXPECT_NE(display->WindowId(), 0u);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER), "0");
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    Texture texture;
    texture.SetSize(4, 4);
    texture.FillRect(0, 0, 4, 4, 0xFFFFFFFF);
    SpriteQueue queue;
    ASSERT_TRUE(display->BeginFrame());
    display->Clear(0xFF000000);
    queue.DrawSprite(texture, 10, 10, 0xFFFFFFFF);
    queue.Draw(display->Renderer());
    display->EndFrame();

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    display->HandleEvent(reset);
    EXPECT_FALSE(display->BeginFrame()); // the frame after a reset is skipped
    EXPECT_TRUE(display->BeginFrame());
    queue.DrawSprite(texture, 10, 10, 0xFFFFFFFF);
    queue.Draw(display->Renderer());
    display->EndFrame();
}

} // namespace
} // namespace mironea::gfx
