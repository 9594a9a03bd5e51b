// The leaf laid under every board cell, keyed on black.
#pragma once

#include "assets/tools/ImageFiles.h"

namespace mironea::assets {

// 9 leaves across and down must leave room for the text line above and the music title below.
constexpr int LeafWidth = 60;
constexpr int LeafHeight = 52;

Pixels LeafPicture();

} // namespace mironea::assets
