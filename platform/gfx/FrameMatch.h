// Which sprites two frames have in common: the most sprites that stay the same in both, in the
// same painter's order.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace mironea::gfx {

struct FrameMatch {
    std::vector<bool> KeptBefore; // per sprite of the earlier frame: it is still there, unchanged
    std::vector<bool> KeptAfter;  // per sprite of the later frame: it was there already, unchanged
};

// Sprites kept in both frames appear in the same order in each, so a sprite put in or taken out
// leaves the sprites around it kept. Between the first and the last difference at most
// MostComparisons pairs are compared; past that, whatever lies between is counted as changed.
FrameMatch MatchFrames(std::size_t beforeCount, std::size_t afterCount,
    const std::function<bool(std::size_t before, std::size_t after)>& same);

constexpr std::size_t MostComparisons = 65536;

} // namespace mironea::gfx
