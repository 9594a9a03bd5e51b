// Seeded generator and value noise used by the picture generators.
#include "assets/tools/Noise.h"

#include <cmath>

namespace mironea::assets {

// The state only ever moves by the fixed step; the two xor-shift-multiply rounds and the final
// xor-shift mix a copy, and the output never feeds back into the state.
std::uint64_t Dice::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Dice::Between(float low, float high)
{
    // The top 24 bits fit a float exactly, so unit runs from 0 to 1 - 2⁻²⁴. For 2²³ it is 0.5, and
    // Between(2, 4) gives 3.
    const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

float Noise::Lattice(int x, int y) const
{
    // The unsigned casts make negative coordinates wrap instead of overflowing, so noise works on
    // both sides of the origin.
    std::uint32_t h
        = seed_ ^ (static_cast<std::uint32_t>(x) * 0x8DA6B343u) ^ (static_cast<std::uint32_t>(y) * 0xD8163841u);
    h = (h ^ (h >> 13)) * 0x5BD1E995u;
    h ^= h >> 15;
    // The low 24 bits are divided by their maximum, giving a value in [0, 1] with both ends
    // included.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Noise::At(float x, float y) const
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // The fade curve 6t⁵ - 15t⁴ + 10t³ has flat first and second derivatives at 0 and 1, so cells
    // join without creases; fade(0.5) is 0.5.
    auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float tx = fade(x - fx);
    const float ty = fade(y - fy);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fractal(float x, float y, int octaves) const
{
    float sum = 0, weight = 1, total = 0, scale = 1;
    for (int i = 0; i < octaves; ++i) {
        // The offset keeps octaves from sharing lattice points at the origin.
        sum += weight * At(x * scale + 17.3f * i, y * scale - 9.1f * i);
        total += weight;
        weight *= 0.5f;
        scale *= 2.0f;
    }
    // With three octaves the weights 1, 0.5 and 0.25 sum to 1.75, and dividing by that keeps the
    // result in [0, 1]. octaves must be at least 1, or this is 0/0.
    return sum / total;
}

} // namespace mironea::assets
