// Paints the snail from simple shapes (body, head, eye stalks, spiral shell), each with a dark outline.
#include "assets/tools/Snail.h"

#include "assets/tools/KeyedSprite.h"
#include "assets/tools/Noise.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace mironea::assets {

namespace {

// Frames are drawn four times larger, then averaged down by KeyedSprite.
constexpr int Factor = 4;
constexpr float Pi = 3.14159265f;
// In sprite pixels: a signed distance in [0, 0.75) draws the outline colour.
constexpr float OutlineWidth = 0.75f;
constexpr float ShellRadius = 10.0f;
constexpr float EyeRadius = 1.15f;

const Colour Outline{0.17f, 0.10f, 0.07f};

float Length(float x, float y)
{
    return std::sqrt(x * x + y * y);
}

// Distance to a capsule whose radius runs from ra at a to rb at b (negative inside).
float TaperedSegment(Point p, Point a, Point b, float ra, float rb)
{
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    // t projects p onto the segment and is clamped to its ends, and the radius runs linearly with
    // t. For a = (0, 0), b = (10, 0), ra = 2, rb = 1 and p = (5, 3), t = 0.5 and the distance is 3
    // - 1.5 = 1.5.
    const float t = std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Length(p.X - a.X - t * dx, p.Y - a.Y - t * dy) - (ra + (rb - ra) * t);
}

float Circle(Point p, Point c, float r)
{
    return Length(p.X - c.X, p.Y - c.Y) - r;
}

// Where the body parts sit in one frame of the crawl.
struct Pose {
    float TailX, HeadX, BodyRadius;
    Point ShellCentre;
    Point FarEye, NearEye;
};

Pose PoseOfFrame(int frame)
{
    // Phase covers 2π in eight steps, so frame 8 would equal frame 0 and the crawl loops. At frame
    // 2, phase is π/2, HeadX is 32.6 and BodyRadius is 3.15.
    const float phase = 2 * Pi * frame / SnailFrameCount;
    const float stretch = std::sin(phase);
    Pose pose{};
    pose.TailX = 4.8f + 0.9f * std::sin(phase - 1.3f); // the tail follows the head a little late
    pose.HeadX = 31.0f + 1.6f * stretch;
    pose.BodyRadius = 3.5f - 0.35f * stretch; // thinner while stretched out
    pose.ShellCentre = {15.6f + 0.7f * std::sin(phase - 0.6f), 23.8f + 0.35f * std::cos(phase)};
    pose.FarEye = {pose.HeadX - 1.2f + 0.8f * std::sin(phase + 0.8f), 14.6f + 0.4f * std::cos(phase)};
    pose.NearEye = {pose.HeadX + 4.2f + 0.8f * std::sin(phase + 2.2f), 16.4f + 0.4f * std::sin(phase)};
    return pose;
}

// One shape of the snail: its distance function and its colour inside.
struct Part {
    // A signed distance, negative inside the shape; Paint is called only where it is negative.
    std::function<float(Point)> Distance;
    std::function<Colour(Point)> Paint;
};

Colour BodyColour(Point p, float topY, const Noise& mottle)
{
    // down goes from 0 at topY to 1 nine units lower.
    const float down = Clamp01((p.Y - topY) / 9.0f);
    Colour c = Mix(Colour{0.86f, 0.78f, 0.64f}, Colour{0.56f, 0.47f, 0.38f}, down);
    return Scale(c, 0.92f + 0.14f * mottle.Fractal(p.X * 0.5f, p.Y * 0.5f, 3));
}

Colour EyeColour(Point p, Point eye)
{
    // The glint is a hard-edged disc up and left of the eye's centre; downsampling softens it.
    const float glint = Circle(p, {eye.X - 0.4f, eye.Y - 0.4f}, 0.4f) < 0 ? 1.0f : 0.0f;
    return Mix(Colour{0.20f, 0.14f, 0.11f}, Colour{0.95f, 0.93f, 0.88f}, glint);
}

// An Archimedean spiral of whorls, lit from the top left like a sphere.
Colour ShellColour(Point p, Point centre, float radius)
{
    const float dx = p.X - centre.X, dy = p.Y - centre.Y;
    // r is 1 at the shell's rim.
    const float r = Length(dx, dy) / radius;
    const float angle = std::atan2(dy, dx);
    const float turns = 2.4f;
    // Taking the fraction turns t into a sawtooth along the spiral. One full turn of angle shifts
    // it by one band, and 2.4 whorls run from the centre to the rim.
    float t = r * turns - angle / (2 * Pi);
    t -= std::floor(t);
    const Colour light{0.86f, 0.58f, 0.26f}, dark{0.52f, 0.29f, 0.12f}, band{0.93f, 0.82f, 0.58f};
    Colour c = Mix(dark, light, std::sqrt(t));
    c = Mix(c, band, 0.55f * std::exp(-std::pow((t - 0.62f) / 0.08f, 2.0f)));
    // Near the sawtooth's jump (t near 0 or 1) the colour pulls toward Outline, drawing the groove
    // between whorls.
    c = Mix(c, Outline, 0.85f * SmoothStep(0.10f, 0.0f, t) + 0.5f * SmoothStep(0.92f, 1.0f, t));
    // The shell is lit as a hemisphere: nz is its height toward the viewer, and the light comes
    // from the top left and front.
    const float nz = std::sqrt(std::max(0.0f, 1 - r * r));
    const float lit = Clamp01(-0.5f * dx / radius - 0.6f * dy / radius + 0.62f * nz);
    return Scale(c, 0.62f + 0.55f * lit);
}

std::vector<Part> PartsOfPose(const Pose& pose, const Noise& mottle)
{
    const float groundY = 34.0f;
    const Point neck{pose.HeadX - 3.5f, groundY - 1.0f};
    const Point head{pose.HeadX, 27.2f};
    auto body = [=](Point p) {
        // The foot runs along the ground from tail to neck, and the rise goes up to the head; the
        // smaller of the two distances gives their union.
        const float foot = TaperedSegment(p, {pose.TailX, groundY + 0.8f}, neck, 1.3f, pose.BodyRadius);
        const float rise = TaperedSegment(p, neck, head, pose.BodyRadius + 0.3f, 3.6f);
        return std::min(foot, rise);
    };
    auto stalk = [=](Point eye) {
        return [=](Point p) {
            return std::min(TaperedSegment(p, {head.X, head.Y - 1.5f}, eye, 0.85f, 0.6f), Circle(p, eye, EyeRadius));
        };
    };
    auto stalkColour = [=, &mottle](Point eye) {
        return [=, &mottle](Point p) {
            // Inside the eyeball the eye is painted; the rest of the stalk is body colour, shaded
            // down from y = 20.
            return Circle(p, eye, EyeRadius) < 0 ? EyeColour(p, eye) : BodyColour(p, 20.0f, mottle);
        };
    };
    // The order matters, since later parts overwrite earlier ones: far stalk, then body, then near
    // stalk, with the shell over all of them.
    return {
        {stalk(pose.FarEye), stalkColour(pose.FarEye)},
        {body, [=, &mottle](Point p) { return BodyColour(p, 24.0f, mottle); }},
        {stalk(pose.NearEye), stalkColour(pose.NearEye)},
        {[=](Point p) { return Circle(p, pose.ShellCentre, ShellRadius); },
            [=](Point p) { return ShellColour(p, pose.ShellCentre, ShellRadius); }},
    };
}

// Draws one frame at Factor times its size into the strip, later parts over earlier ones.
void PaintFrame(int frame, Canvas& colour, Mask& coverage, const Noise& mottle)
{
    const std::vector<Part> parts = PartsOfPose(PoseOfFrame(frame), mottle);
    const int size = SnailFrameSize * Factor;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Point p{(x + 0.5f) / Factor, (y + 0.5f) / Factor};
            for (const Part& part : parts) {
                const float d = part.Distance(p);
                // Pixels outside a part's outline ring are skipped. A later part's ring overwrites
                // an earlier part's inside, which draws the dark line between overlapping shapes.
                if (d >= OutlineWidth)
                    continue;
                // frame × size moves each frame to its own column block of the strip.
                colour.At(frame * size + x, y) = d < 0 ? part.Paint(p) : Outline;
                coverage.At(frame * size + x, y) = 1;
            }
        }
}

void MirrorEachFrame(Pixels& strip)
{
    // Within each 40-pixel frame, column x swaps with column 39 - x. Frame order is unchanged, and
    // key pixels move like the rest.
    for (int frame = 0; frame < SnailFrameCount; ++frame)
        for (int y = 0; y < strip.Height; ++y)
            for (int x = 0; x < SnailFrameSize / 2; ++x)
                std::swap_ranges(strip.At(frame * SnailFrameSize + x, y), strip.At(frame * SnailFrameSize + x, y) + 3,
                    strip.At(frame * SnailFrameSize + SnailFrameSize - 1 - x, y));
}

} // namespace

Pixels SnailStrip(Facing facing)
{
    // The canvas is 40 × 8 × 4 = 1280 by 160 before downsampling.
    Canvas colour(SnailFrameSize * SnailFrameCount * Factor, SnailFrameSize * Factor);
    Mask coverage(colour.Width(), colour.Height());
    // A single fixed-seed mottle serves every frame, so the skin pattern stays fixed in sprite
    // coordinates from frame to frame.
    const Noise mottle(31);
    for (int frame = 0; frame < SnailFrameCount; ++frame)
        PaintFrame(frame, colour, coverage, mottle);
    // The threshold is 0.3, lower than the leaf's 0.5, so more partly covered edge pixels, such as
    // the thin stalks, stay in the sprite.
    Pixels strip = KeyedSprite(colour, coverage, Factor, {{0, 255, 0}, Outline, 0.3f});
    // Mirroring happens after keying, so both facings share the same downsampled pixels.
    if (facing == Facing::Left)
        MirrorEachFrame(strip);
    return strip;
}

} // namespace mironea::assets
