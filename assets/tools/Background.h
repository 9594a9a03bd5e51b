// The background picture: a quiet garden after rain, darker at the top and soft where the board lies.
#pragma once

#include "assets/tools/ImageFiles.h"

namespace mironea::assets {

constexpr int SceneWidth = 800;
constexpr int SceneHeight = 600;

Pixels BackgroundPicture();

} // namespace mironea::assets
