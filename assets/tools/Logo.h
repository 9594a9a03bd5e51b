// The logo of the settings dialog: the snail beside the name on a strip of the garden's green.
#pragma once

#include "assets/tools/ImageFiles.h"

namespace mironea::assets {

// Twice the size the dialog shows it (285 × 31), so it stays sharp on a doubled screen.
constexpr int LogoWidth = 570;
constexpr int LogoHeight = 62;

// fontFile: the TrueType face of the name.
Pixels LogoPicture(const std::string& fontFile);

} // namespace mironea::assets
