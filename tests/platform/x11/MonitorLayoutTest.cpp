// LayOutMonitors: the scene on the primary monitor, covers on the others, whatever the server lists.
#include "platform/x11/MonitorLayout.h"

#include <string>

#include <gtest/gtest.h>

namespace mironea::x11 {
namespace {

// Writes a rectangle as WxH+X+Y: {1920, 0, 1920, 1080} becomes "1920x1080+1920+0".
std::string Text(const SDL_Rect& r)
{
    return std::to_string(r.w) + "x" + std::to_string(r.h) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y);
}

// Joined by single spaces; no rectangles give "".
std::string Text(const std::vector<SDL_Rect>& rects)
{
    std::string text;
    for (const SDL_Rect& r : rects)
        text += (text.empty() ? "" : " ") + Text(r);
    return text;
}

TEST(MonitorLayout, SceneOnThePrimaryCoversOnTheRest)
{
    // Used only when no monitor is usable, as the last case shows with "3840x1200+0+0".
    const SDL_Rect screen{0, 0, 3840, 1200};
    struct Case {
        const char* what;
        std::vector<Monitor> monitors;
        const char* scene;
        const char* covers;
    };
    // A primary takes the scene, else the first listed; identical rectangles count once; one
    // covering two others is dropped; zero-sized ones are skipped even when primary.
    const Case cases[] = {
        {"one monitor", {{{0, 0, 1920, 1080}, true}}, "1920x1080+0+0", ""},
        {"primary on the right", {{{0, 0, 1920, 1200}, false}, {{1920, 0, 1920, 1080}, true}}, "1920x1080+1920+0",
            "1920x1200+0+0"},
        {"no primary: the first one", {{{1920, 0, 1920, 1080}, false}, {{0, 0, 1920, 1200}, false}}, "1920x1080+1920+0",
            "1920x1200+0+0"},
        {"three monitors", {{{0, 0, 1280, 1024}, false}, {{1280, 0, 1280, 1024}, true}, {{2560, 0, 1280, 1024}, false}},
            "1280x1024+1280+0", "1280x1024+0+0 1280x1024+2560+0"},
        {"mirrored monitors count once", {{{0, 0, 1920, 1080}, false}, {{0, 0, 1920, 1080}, true}}, "1920x1080+0+0",
            ""},
        {"a monitor spanning two gives way to them",
            {{{0, 0, 3840, 1200}, false}, {{0, 0, 1920, 1200}, false}, {{1920, 0, 1920, 1200}, true}},
            "1920x1200+1920+0", "1920x1200+0+0"},
        {"empty monitors are ignored", {{{0, 0, 0, 0}, true}, {{0, 0, 1024, 768}, false}}, "1024x768+0+0", ""},
        {"no monitor at all: the whole screen", {}, "3840x1200+0+0", ""},
    };
    for (const Case& c : cases) {
        // Covers are compared in order, so their order is checked too.
        const MonitorLayout layout = LayOutMonitors(c.monitors, screen);
        EXPECT_EQ(Text(layout.Scene), c.scene) << c.what;
        EXPECT_EQ(Text(layout.Covers), c.covers) << c.what;
    }
}

} // namespace
} // namespace mironea::x11
