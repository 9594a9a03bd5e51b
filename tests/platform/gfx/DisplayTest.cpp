// Display: opens, draws a frame and maps window points, when an X display is there.
#include "platform/gfx/Display.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/gfx/SpriteQueue.h"
#include "platform/gfx/Texture.h"
#include "platform/x11/Connection.h"

#include <SDL2/SDL_syswm.h>

namespace mironea::gfx {
namespace {

TEST(Display, OpensAWindowAndPresentsAFrame)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    setenv("MIRONEA_WINDOW", "1", 1);
    std::string error;
    std::unique_ptr<Display> display = Display::Create(DisplayOptions{}, &error);
    ASSERT_NE(display, nullptr) << error;
    EXPECT_NE(display->WindowId(), 0u);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER), "0");
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    Texture texture;
    texture.SetSize(4, 4);
    texture.FillRect(0, 0, 4, 4, 0xFFFFFFFF);
    SpriteQueue queue;
    SDL_Surface* canvas = display->Canvas();
    ASSERT_NE(canvas, nullptr) << SDL_GetError();
    EXPECT_TRUE(canvas->w == 800 && canvas->h == 600);
    queue.DrawSprite(texture, 10, 10, 0xFFFFFFFF);
    const std::vector<SDL_Rect> areas = queue.Draw(*canvas, Display::SceneArea(*canvas));
    display->Present(areas);
    EXPECT_EQ(static_cast<const std::uint32_t*>(canvas->pixels)[10 * canvas->pitch / 4 + 10] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_TRUE(display->TakeFullFrameRequest()) << "the first frame is drawn whole";
    EXPECT_FALSE(display->TakeFullFrameRequest());
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    display->HandleEvent(exposed);
    EXPECT_TRUE(display->TakeFullFrameRequest()) << "an exposed window is drawn whole";
}

// The root-window rectangle of a mapped window.
SDL_Rect RootRect(::Display* x, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(x, window, &attributes);
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &rootX, &rootY, &child);
    return SDL_Rect{rootX, rootY, attributes.width, attributes.height};
}

void ExpectRect(const SDL_Rect& got, const SDL_Rect& want, const char* what)
{
    EXPECT_TRUE(got.x == want.x && got.y == want.y && got.w == want.w && got.h == want.h)
        << what << ": " << got.w << "x" << got.h << "+" << got.x << "+" << got.y;
}

// Two monitors side by side on the test's screen, the primary on the right: the scene's window fills
// the primary, a black cover the other, and the pointer is followed over both.
TEST(Display, ShowsTheSceneOnThePrimaryMonitorAndCoversTheOther)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    unsetenv("MIRONEA_WINDOW");
    x11::Connection x = x11::OpenConnection();
    ASSERT_TRUE(x);
    const int width = DisplayWidth(x.get(), DefaultScreen(x.get()));
    const int height = DisplayHeight(x.get(), DefaultScreen(x.get()));
    const SDL_Rect left{0, 0, width / 2, height};
    const SDL_Rect right{width / 2, 0, width - width / 2, height};

    DisplayOptions options;
    options.Monitors = std::vector<x11::Monitor>{{left, false}, {right, true}};
    std::string error;
    std::unique_ptr<Display> display = Display::Create(options, &error);
    ASSERT_NE(display, nullptr) << error;

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(display->Window(), &info));
    ExpectRect(RootRect(x.get(), info.info.x11.window), right, "the scene's window");

    // The cover is the one other window of ours that is mapped over the left monitor.
    Window underLeft = None;
    int unused = 0;
    Window root = DefaultRootWindow(x.get());
    XTranslateCoordinates(x.get(), root, root, left.w / 2, left.h / 2, &unused, &unused, &underLeft);
    ASSERT_NE(underLeft, None) << "nothing covers the left monitor";
    ExpectRect(RootRect(x.get(), underLeft), left, "the cover");
    XWindowAttributes cover{};
    XGetWindowAttributes(x.get(), underLeft, &cover);
    EXPECT_TRUE(cover.override_redirect);

    // A move over the cover arrives in the scene window's coordinates (left of it: negative x).
    XWarpPointer(x.get(), None, root, 0, 0, 0, 0, 10, 20);
    XSync(x.get(), False);
    SDL_Point point{0, 0};
    for (int i = 0; i < 200 && !display->NextCoverPointerMove(&point); ++i)
        SDL_Delay(10);
    EXPECT_EQ(point.x, 10 - right.x);
    EXPECT_EQ(point.y, 20);

    display.reset();
    XSync(x.get(), False);
    Window afterwards = None;
    XTranslateCoordinates(x.get(), root, root, left.w / 2, left.h / 2, &unused, &unused, &afterwards);
    EXPECT_NE(afterwards, underLeft) << "the cover outlived the display";
}

} // namespace
} // namespace mironea::gfx
