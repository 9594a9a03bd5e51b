// Which monitor shows the scene and which ones are covered black.
#include "platform/x11/MonitorLayout.h"

#include <algorithm>

namespace mironea::x11 {

namespace {

// Mirrors are found by exact equality of all four fields, so two outputs whose bounds differ by
// one pixel count as two monitors.
bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Edges are inclusive and every rectangle contains itself, which is why SpansAnother also asks for
// a different rectangle. Example: outer {0,0,3840,1080} contains inner {1920,0,1920,1080}, since
// 1920+1920 = 3840 <= 3840.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w
        && inner.y + inner.h <= outer.y + outer.h;
}

// Mirrors merge into one monitor, primary if any of them was.
std::vector<Monitor> WithoutMirrors(const std::vector<Monitor>& monitors)
{
    std::vector<Monitor> distinct;
    for (const Monitor& monitor : monitors) {
        // A monitor with no area is dropped here, so it can neither show the scene nor get a
        // cover.
        if (monitor.Bounds.w <= 0 || monitor.Bounds.h <= 0)
            continue;
        auto same = std::find_if(distinct.begin(), distinct.end(),
            [&](const Monitor& kept) { return SameRect(kept.Bounds, monitor.Bounds); });
        // The first monitor with given bounds keeps its place in the order; later copies only pass
        // on their Primary flag.
        if (same == distinct.end())
            distinct.push_back(monitor);
        else
            same->Primary = same->Primary || monitor.Primary;
    }
    return distinct;
}

bool SpansAnother(const Monitor& monitor, const std::vector<Monitor>& all)
{
    return std::any_of(all.begin(), all.end(), [&](const Monitor& other) {
        return !SameRect(other.Bounds, monitor.Bounds) && Contains(monitor.Bounds, other.Bounds);
    });
}

} // namespace

MonitorLayout LayOutMonitors(const std::vector<Monitor>& monitors, SDL_Rect wholeScreen)
{
    const std::vector<Monitor> distinct = WithoutMirrors(monitors);
    std::vector<Monitor> kept;
    // Checked against all distinct monitors, so a virtual monitor {0,0,3840,1080} over two outputs
    // is dropped and both outputs stay. Two different rectangles cannot contain each other, so
    // kept is empty only when no monitor had an area.
    std::copy_if(distinct.begin(), distinct.end(), std::back_inserter(kept),
        [&](const Monitor& monitor) { return !SpansAnother(monitor, distinct); });
    if (kept.empty())
        return MonitorLayout{wholeScreen, {}};

    // A Primary flag on a dropped spanning monitor is lost, so the scene then goes to the first
    // monitor kept.
    auto primary = std::find_if(kept.begin(), kept.end(), [](const Monitor& m) { return m.Primary; });
    if (primary == kept.end())
        primary = kept.begin();
    MonitorLayout layout{primary->Bounds, {}};
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it != primary)
            layout.Covers.push_back(it->Bounds);
    }
    return layout;
}

} // namespace mironea::x11
