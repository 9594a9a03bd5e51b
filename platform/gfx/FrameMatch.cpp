#include "platform/gfx/FrameMatch.h"

#include <algorithm>
#include <cstdint>

namespace mironea::gfx {

namespace {

// The longest common subsequence of the two spans, marked in the match.
void MatchMiddle(FrameMatch& match, std::size_t beforeStart, std::size_t beforeCount, std::size_t afterStart,
    std::size_t afterCount, const std::function<bool(std::size_t, std::size_t)>& same)
{
    // longest[i][j]: how many sprites the spans from i and from j onwards have in common.
    const std::size_t columns = afterCount + 1;
    std::vector<std::uint32_t> longest((beforeCount + 1) * columns, 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return longest[i * columns + j]; };
    std::vector<bool> equal(beforeCount * afterCount);
    for (std::size_t i = beforeCount; i-- > 0;) {
        for (std::size_t j = afterCount; j-- > 0;) {
            equal[i * afterCount + j] = same(beforeStart + i, afterStart + j);
            at(i, j) = equal[i * afterCount + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    for (std::size_t i = 0, j = 0; i < beforeCount && j < afterCount;) {
        if (equal[i * afterCount + j]) {
            match.KeptBefore[beforeStart + i++] = true;
            match.KeptAfter[afterStart + j++] = true;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

} // namespace

FrameMatch MatchFrames(std::size_t beforeCount, std::size_t afterCount,
    const std::function<bool(std::size_t before, std::size_t after)>& same)
{
    FrameMatch match{std::vector<bool>(beforeCount, false), std::vector<bool>(afterCount, false)};
    // Most frames differ in a few sprites: the common start and end are matched one to one.
    std::size_t head = 0;
    while (head < beforeCount && head < afterCount && same(head, head))
        ++head;
    std::size_t tail = 0;
    while (tail < beforeCount - head && tail < afterCount - head
        && same(beforeCount - 1 - tail, afterCount - 1 - tail))
        ++tail;
    for (std::size_t i = 0; i < head; ++i)
        match.KeptBefore[i] = match.KeptAfter[i] = true;
    for (std::size_t i = 1; i <= tail; ++i)
        match.KeptBefore[beforeCount - i] = match.KeptAfter[afterCount - i] = true;

    const std::size_t beforeMiddle = beforeCount - head - tail;
    const std::size_t afterMiddle = afterCount - head - tail;
    if (beforeMiddle > 0 && afterMiddle > 0 && beforeMiddle * afterMiddle <= MostComparisons)
        MatchMiddle(match, head, beforeMiddle, head, afterMiddle, same);
    return match;
}

} // namespace mironea::gfx
