// The snail's sprite sheets: 8 frames of a crawl in one horizontal strip, keyed on pure green.
#pragma once

#include "assets/tools/ImageFiles.h"

namespace mironea::assets {

constexpr int SnailFrameSize = 40;
constexpr int SnailFrameCount = 8;

enum class Facing { Right, Left };

Pixels SnailStrip(Facing facing);

} // namespace mironea::assets
