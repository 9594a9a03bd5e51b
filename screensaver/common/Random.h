// The program's one pseudo-random generator, seeded once at start-up.
#pragma once

#include <cstdint>
#include <random>

namespace mironea::common {

class Random {
public:
    explicit Random(std::uint32_t seed)
        : engine_(seed)
    {
    }

    // A uniform integer from 0 to n - 1; n must be at least 1.
    int Next(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace mironea::common
