// The collected text cut into the two lines at the top of the screen.
#pragma once

#include "screensaver/play/GameState.h"
#include "screensaver/play/PlayHost.h"

namespace mironea::play {

// Cuts Collected into CollectedLine[0] (its first 35 characters) and [1] (the rest) and has them rendered.
void LayoutCollectedLines(GameState& state, TextRendering& text);

// The collected line a picked character flies to and lands on.
int CollectedTargetLine(const GameState& state);

} // namespace mironea::play
