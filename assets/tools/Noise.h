// Seeded randomness for the generators: a small generator and smooth 2D noise, the same on every run.
#pragma once

#include <cstdint>

namespace mironea::assets {

// SplitMix64: tiny, well mixed, and identical everywhere, unlike the standard distributions.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t Next();
    // Uniform in [low, high).
    float Between(float low, float high);

private:
    std::uint64_t state_;
};

class Noise {
public:
    explicit Noise(std::uint32_t seed)
        : seed_(seed)
    {
    }
    // Smooth value noise in [0, 1], one feature per unit.
    float At(float x, float y) const;
    // Sum of octaves, each twice as fine and half as strong; result in [0, 1].
    float Fractal(float x, float y, int octaves) const;

private:
    float Lattice(int x, int y) const;
    std::uint32_t seed_;
};

} // namespace mironea::assets
