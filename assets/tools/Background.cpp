// Paints the garden in depth: blurred foliage and light, a wet stone path, hydrangeas, drops, then grading.
#include "assets/tools/Background.h"

#include "assets/tools/Hydrangea.h"
#include "assets/tools/Layer.h"
#include "assets/tools/Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mironea::assets {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float HorizonY = 350.0f; // where the garden floor meets the shrubs behind it

// Bell curve equal to 1 at centre and e^-1, about 0.37, one width away; it shapes the mist band.
float Gauss(float value, float centre, float width)
{
    return std::exp(-std::pow((value - centre) / width, 2.0f));
}

// The moss near the viewer is in focus: fine texture that fades out with distance.
void PaintNearMoss(Canvas& canvas, const Noise& noise)
{
    // Starts 60 px below the horizon. nearness goes from 0 at y = 410 to 1 at the bottom row; y =
    // 505 gives t = 0.5 and a nearness of 0.5.
    for (int y = static_cast<int>(HorizonY) + 60; y < SceneHeight; ++y) {
        const float nearness = SmoothStep(HorizonY + 60, SceneHeight, static_cast<float>(y));
        for (int x = 0; x < SceneWidth; ++x) {
            const float moss = noise.Fractal(x / 5.0f, y / 2.5f, 3);
            const float clump = noise.Fractal(x / 40.0f + 9, y / 14.0f, 3);
            Colour& c = canvas.At(x, y);
            // A fractal value of 0.5 leaves the colour as it is; at full nearness, each 0.1 of
            // moss above 0.5 brightens it by 4.5%, and each 0.1 below darkens it by as much.
            c = Scale(c, 1.0f + nearness * (0.45f * (moss - 0.5f) + 0.3f * (clump - 0.5f)));
            // Darker clumps appear only where clump passes 0.6 and reach their full 25% mix at
            // 0.8.
            c = Mix(c, Colour{0.20f, 0.30f, 0.12f}, 0.25f * nearness * SmoothStep(0.6f, 0.8f, clump));
        }
    }
}

// Far shrubs and trees, and the floor under them, all well out of focus.
Canvas FarGarden(const Noise& noise)
{
    Canvas canvas(SceneWidth, SceneHeight);
    const Colour deep{0.03f, 0.075f, 0.045f}, foliage{0.17f, 0.31f, 0.17f}, sunlit{0.42f, 0.52f, 0.30f};
    const Colour moss{0.13f, 0.20f, 0.11f}, mist{0.33f, 0.40f, 0.35f};
    for (int y = 0; y < SceneHeight; ++y)
        for (int x = 0; x < SceneWidth; ++x) {
            // The broad masses decide between deep shade and foliage. Sunlit dapple is added only
            // where the masses are above about 0.4.
            const float masses = noise.Fractal(x / 170.0f, y / 120.0f, 5);
            const float dapple = noise.Fractal(x / 45.0f + 50, y / 45.0f, 3);
            Colour c = Mix(deep, foliage, SmoothStep(0.3f, 0.75f, masses));
            // Rises from 0.5 at x ≤ 300 to 1 at x ≥ 700, so the right side takes more sun.
            const float towardLight = 0.5f + 0.5f * SmoothStep(300, 700, static_cast<float>(x));
            c = Mix(c, sunlit, 0.6f * towardLight * SmoothStep(0.5f, 0.8f, dapple) * SmoothStep(0.4f, 0.7f, masses));
            // The floor line wavers by a sine of up to 25 px plus 15 px times a noise value.
            const float horizon = HorizonY + 25.0f * std::sin(x / 130.0f) + 15.0f * noise.At(x / 60.0f, 3.0f);
            // Floor blend over a 50 px band: 0 at 20 px above the horizon line, 1 at 30 px below
            // it.
            const float floor = SmoothStep(horizon - 20, horizon + 30, static_cast<float>(y));
            const Colour ground = Scale(moss, 0.75f + 0.5f * noise.Fractal(x / 30.0f, y / 12.0f, 4));
            c = Mix(c, ground, floor);
            c = Mix(c, mist, 0.45f * Gauss(static_cast<float>(y), horizon - 10, 110.0f)); // damp air after rain
            canvas.At(x, y) = c;
        }
    // Blurring comes before PaintNearMoss so the near moss stays sharp; swapping the two calls
    // would blur it.
    canvas.Blur(9.0f);
    PaintNearMoss(canvas, noise);
    return canvas;
}

// Out-of-focus highlights of light in the drops on distant leaves.
void PaintBokeh(Canvas& canvas, Dice& dice)
{
    Layer layer(SceneWidth, SceneHeight);
    for (int i = 0; i < 90; ++i) {
        const Point c{dice.Between(-20, SceneWidth + 20), dice.Between(-20, HorizonY + 40)};
        // Inside the band x 150–650, y > 90, a highlight is skipped when a draw from Between(0, 1)
        // is below 0.75, which thins them over that area.
        const bool overBoard = c.X > 150 && c.X < 650 && c.Y > 90;
        if (overBoard && dice.Between(0, 1) < 0.75f)
            continue;
        const float r = dice.Between(5, 24);
        // Brightness factor 0.5 at y ≤ 0, rising to 1 at y ≥ 300.
        const float strength = dice.Between(0.05f, 0.16f) * (0.5f + 0.5f * SmoothStep(0, 300, c.Y));
        const Colour tint = Mix(Colour{0.80f, 0.90f, 0.62f}, Colour{0.95f, 0.93f, 0.80f}, dice.Between(0, 1));
        for (int y = static_cast<int>(c.Y - r - 2); y <= c.Y + r + 2; ++y)
            for (int x = static_cast<int>(c.X - r - 2); x <= c.X + r + 2; ++x) {
                const float d = std::hypot(x + 0.5f - c.X, y + 0.5f - c.Y);
                // Full cover inside with a one-pixel soft edge. The centre is held at 0.75 and
                // rises to full strength from 0.6 r to the rim, so each disc has a brighter ring.
                const float disc = Clamp01(r - d + 0.5f) * (0.75f + 0.25f * SmoothStep(0.6f * r, r, d));
                layer.Paint(x, y, tint, strength * disc);
            }
    }
    // The layer is blurred on its own before it is laid on the canvas.
    layer.Blur(1.5f);
    layer.DrawOnto(canvas);
}

// One stepping stone: an uneven oval, dark with wet, paler where it mirrors the sky.
void PaintStone(Layer& layer, Point centre, float width, float height, const Noise& noise, float seed)
{
    for (int y = static_cast<int>(centre.Y - height * 1.3f); y <= centre.Y + height * 1.3f; ++y)
        for (int x = static_cast<int>(centre.X - width * 1.3f); x <= centre.X + width * 1.3f; ++x) {
            const float dx = (x + 0.5f - centre.X) / width, dy = (y + 0.5f - centre.Y) / height;
            const float angle = std::atan2(dy, dx);
            // Noise sampled round the unit circle, shifted by seed, gives each stone its own
            // outline. A value of 0.5 keeps the plain ellipse; the rim moves out or in by 0.24
            // times the value's distance from 0.5.
            const float bound
                = 1.0f + 0.12f * (noise.At(std::cos(angle) * 1.5f + seed, std::sin(angle) * 1.5f) - 0.5f) * 2;
            const float r = std::hypot(dx, dy);
            // The slope height × 0.8 makes the edge ramp about 1.25 px tall along the short axis.
            const float cover = Clamp01((bound - r) * height * 0.8f);
            if (cover <= 0)
                continue;
            const float grain = noise.Fractal(x / 9.0f + seed * 10, y / 5.0f, 4);
            Colour c = Scale(Colour{0.23f, 0.25f, 0.24f}, 0.7f + 0.55f * grain);
            // Wet stone mirrors the bright air above it on its far half.
            const float sky = SmoothStep(0.1f, -0.7f, dy) * (0.25f + 0.35f * SmoothStep(0.45f, 0.7f, grain));
            c = Mix(c, Colour{0.58f, 0.64f, 0.60f}, sky);
            // Darkens the rim from 0.75 of the bound outward, by up to 70%.
            c = Mix(c, Colour{0.10f, 0.13f, 0.10f}, SmoothStep(0.75f, 1.0f, r / bound) * 0.7f);
            // Moss creeps only onto the outer part of the stone, from 0.6 of the bound.
            c = Mix(c, Colour{0.22f, 0.32f, 0.14f},
                0.5f * SmoothStep(0.62f, 0.8f, noise.Fractal(x / 6.0f, y / 6.0f + seed, 3))
                    * SmoothStep(0.6f, 1.0f, r / bound));
            layer.Paint(x, y, c, cover);
        }
}

// The damp dark ring of earth a stone sits in.
void PaintStoneShadow(Layer& layer, Point centre, float width, float height)
{
    for (int y = static_cast<int>(centre.Y - height * 1.3f); y <= centre.Y + height * 1.3f; ++y)
        for (int x = static_cast<int>(centre.X - width * 1.3f); x <= centre.X + width * 1.3f; ++x) {
            const float r = std::hypot((x + 0.5f - centre.X) / width, (y + 0.5f - centre.Y) / height);
            // Full 0.6 opacity inside r ≤ 0.8, fading to 0 at 1.25. The stone is painted over it
            // afterwards, 5·scale higher, so mostly the outer ring shows below it.
            layer.Paint(x, y, Colour{0.03f, 0.05f, 0.03f}, 0.6f * SmoothStep(1.25f, 0.8f, r));
        }
}

// Stones along a gently curving path, smaller and softer as they recede.
void PaintPath(Canvas& canvas, const Noise& noise)
{
    Layer far(SceneWidth, SceneHeight), near(SceneWidth, SceneHeight);
    // Goes from far (i = 7) to near (i = 0), so nearer stones cover farther ones in the same
    // layer.
    for (int i = 7; i >= 0; --i) {
        const float t = i / 7.0f; // 0 nearest, 1 at the horizon
        // t = 0 gives 1 and t = 1 gives 0.22. t = 0.5 gives 0.5^0.8 ≈ 0.574, so the scale is about
        // 0.55.
        const float scale = 1.0f - 0.78f * std::pow(t, 0.8f);
        // t = 0 gives 640, below the bottom of the 600 px scene, so the nearest stone is cut off.
        // t = 1 gives 360, 10 px below HorizonY.
        const float y = 640.0f - (640.0f - HorizonY - 10) * (1 - std::pow(1 - t, 1.6f));
        // Alternates 18·scale left and right to stagger the stones.
        const float x = 420.0f + 60.0f * std::sin(t * 2.6f + 0.3f) * scale + (i % 2 ? 18.0f : -18.0f) * scale;
        // i = 0..2 (t ≤ 0.286) go to the sharp near layer; i = 3..7 go to the far layer, which is
        // blurred more.
        Layer& layer = t > 0.3f ? far : near;
        PaintStoneShadow(layer, {x, y + 5.0f * scale}, 112.0f * scale, 42.0f * scale);
        PaintStone(layer, {x, y}, 105.0f * scale, 38.0f * scale, noise, 3.7f * i);
    }
    far.Blur(4.0f);
    near.Blur(1.2f);
    // Far first, so the near layer lies on top.
    far.DrawOnto(canvas);
    near.DrawOnto(canvas);
}

// Shrubs at the sides of the garden, a little out of focus.
void PaintMiddleShrubs(Canvas& canvas, Dice& dice)
{
    Layer layer(SceneWidth, SceneHeight);
    const Blade leaves[] = {{{10, 330}, {120, 260}, 32}, {{-10, 250}, {95, 170}, 28}, {{790, 330}, {670, 270}, 32},
        {{810, 240}, {700, 150}, 30}, {{150, 420}, {60, 330}, 26}, {{650, 420}, {760, 350}, 28}};
    for (const Blade& blade : leaves)
        PaintGardenLeaf(layer, blade, 0.65f);
    // The heads are painted after the leaves in the same layer, so they lie over them.
    PaintHydrangeaHead(layer, {{60, 255}, 70, 0.2f}, dice);
    PaintHydrangeaHead(layer, {{745, 235}, 78, 0.55f}, dice);
    PaintHydrangeaHead(layer, {{130, 360}, 45, 0.35f}, dice);
    layer.Blur(3.5f);
    layer.DrawOnto(canvas);
}

// Keeps the near leaf blades so PaintDropsOnLeaves can place drops only on them after the later
// layers.
struct Foreground {
    std::vector<Blade> Leaves;
};

// Near leaves and flowers in the lower corners, nearly sharp; they frame the board without touching it.
Foreground PaintForeground(Canvas& canvas, Dice& dice)
{
    Layer layer(SceneWidth, SceneHeight);
    Foreground fore;
    fore.Leaves = {{{-30, 600}, {135, 470}, 42}, {{30, 640}, {190, 560}, 36}, {{830, 610}, {665, 480}, 44},
        {{760, 650}, {610, 575}, 34}, {{-20, 470}, {85, 390}, 30}, {{820, 470}, {715, 395}, 30}};
    for (const Blade& blade : fore.Leaves)
        PaintGardenLeaf(layer, blade, 1.0f);
    PaintHydrangeaHead(layer, {{40, 520}, 72, 0.15f}, dice);
    PaintHydrangeaHead(layer, {{770, 505}, 80, 0.6f}, dice);
    layer.Blur(0.8f);
    layer.DrawOnto(canvas);
    return fore;
}

// A dark, very blurred leaf hanging into the top corners: the text line above the board stays calm.
void PaintOverhang(Canvas& canvas)
{
    Layer layer(SceneWidth, SceneHeight);
    // Blades that start outside the scene, so only their tips reach in.
    PaintGardenLeaf(layer, {{-40, -30}, {190, 40}, 45}, 0.45f);
    PaintGardenLeaf(layer, {{850, -20}, {600, 30}, 50}, 0.45f);
    layer.Blur(10.0f);
    layer.DrawOnto(canvas);
}

void PaintDropsOnLeaves(Canvas& canvas, const Foreground& fore, Dice& dice)
{
    // Up to 16 drops in at most 400 tries, going through the leaves in turn; if points keep
    // landing off the leaves or out of the scene, fewer drops are placed.
    int placed = 0;
    for (int attempt = 0; attempt < 400 && placed < 16; ++attempt) {
        const Blade& blade = fore.Leaves[attempt % fore.Leaves.size()];
        const float u = dice.Between(0.25f, 0.85f);
        // A point between 25% and 85% of the way from base to tip, moved up to 14 px each way.
        const Point p{blade.Base.X + (blade.Tip.X - blade.Base.X) * u + dice.Between(-14, 14),
            blade.Base.Y + (blade.Tip.Y - blade.Base.Y) * u + dice.Between(-14, 14)};
        if (!blade.Contains(p) || p.X < 0 || p.X >= SceneWidth || p.Y >= SceneHeight)
            continue;
        // Drops go straight onto the canvas after every layer, since PaintRainDrop samples the
        // finished picture beneath them.
        PaintRainDrop(canvas, p, dice.Between(2.0f, 4.5f));
        ++placed;
    }
}

// Vignette, a darker top for the text line, soft light from the upper right, and fine grain.
void Grade(Canvas& canvas, Dice& dice)
{
    for (int y = 0; y < SceneHeight; ++y)
        for (int x = 0; x < SceneWidth; ++x) {
            Colour& c = canvas.At(x, y);
            // Offsets from (400, 320) scaled so that the picture's edges lie about 1 from the
            // centre.
            const float dx = (x - 400.0f) / 400.0f, dy = (y - 320.0f) / 320.0f;
            // Warm light of at most 0.15 centred at (690, 120).
            const float light
                = 0.15f * std::exp(-(std::pow((x - 690.0f) / 260.0f, 2.0f) + std::pow((y - 120.0f) / 200.0f, 2.0f)));
            c = Add(c, Scale(Colour{0.95f, 0.92f, 0.75f}, light));
            // Vignette: at corner (0, 0), dx² + dy² = 2 gives 1 − 0.28·2·0.6 ≈ 0.66. The top is
            // scaled by 0.55 at y = 0, rising to 1 by y = 150.
            c = Scale(c,
                (1.0f - 0.28f * (dx * dx + dy * dy) * 0.6f)
                    * (0.55f + 0.45f * SmoothStep(0, 150, static_cast<float>(y))));
            // A slight blue-green lift over the whole picture.
            c = Add(c, Colour{0.0f, 0.008f, 0.012f});
            const float grain = dice.Between(-0.008f, 0.008f);
            c = Add(c, Colour{grain, grain, grain});
        }
}

} // namespace

Pixels BackgroundPicture()
{
    // Fixed seeds make every run paint the same picture. Each painter takes its draws from the
    // same Dice, so changing the order or number of draws changes everything painted after.
    const Noise noise(2024);
    Dice dice(17);
    Canvas canvas = FarGarden(noise);
    PaintBokeh(canvas, dice);
    PaintPath(canvas, noise);
    PaintMiddleShrubs(canvas, dice);
    const Foreground fore = PaintForeground(canvas, dice);
    PaintOverhang(canvas);
    PaintDropsOnLeaves(canvas, fore, dice);
    Grade(canvas, dice);
    return Quantised(canvas);
}

} // namespace mironea::assets
