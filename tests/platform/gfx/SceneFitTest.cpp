// FitScene and WindowToScene: the scene scaled into any window with its aspect kept.
#include "platform/gfx/SceneFit.h"

#include <gtest/gtest.h>

namespace mironea::gfx {
namespace {

// The scene is 800 × 600 here. 1920 × 1080 scales by the smaller of 2.4 and 1.8, giving 1440 ×
// 1080 centred at x = (1920 − 1440) / 2 = 240. 1280 × 1024 scales by 1.6 to 1280 × 960 at y = 32.
TEST(SceneFit, ScalesToFitWithBarsOnTheLongSide)
{
    struct Case {
        int w, h;
        SDL_Rect fit;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},
        {1600, 1200, {0, 0, 1600, 1200}},
        {1920, 1080, {240, 0, 1440, 1080}},
        {1280, 1024, {0, 32, 1280, 960}},
        {640, 480, {0, 0, 640, 480}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SDL_Rect fit = FitScene(c.w, c.h);
        EXPECT_EQ(fit.x, c.fit.x) << c.w << "x" << c.h;
        EXPECT_EQ(fit.y, c.fit.y) << c.w << "x" << c.h;
        EXPECT_EQ(fit.w, c.fit.w) << c.w << "x" << c.h;
        EXPECT_EQ(fit.h, c.fit.h) << c.w << "x" << c.h;
    }
}

TEST(SceneFit, WindowPointsMapToScenePixels)
{
    const SDL_Rect fit = FitScene(1920, 1080);
    struct Case {
        int x, y, sceneX, sceneY;
    };
    // x maps as (x − 240) × 800 / 1440: 1679 gives 799.4, so 799, and 0 gives −133.3, which rounds
    // down to −134 rather than toward zero.
    const Case cases[] = {{240, 0, 0, 0}, {1679, 1079, 799, 599}, {960, 540, 400, 300}, {0, 0, -134, 0}};
    for (const Case& c : cases) {
        const SDL_Point p = WindowToScene(fit, c.x, c.y);
        EXPECT_EQ(p.x, c.sceneX) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.sceneY) << c.x << "," << c.y;
    }
}

} // namespace
} // namespace mironea::gfx
