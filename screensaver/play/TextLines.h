// The collected text cut into the two lines at the top of the screen, and the written form into
// the three lines in the middle; lines count user-perceived characters.
#pragma once

#include "screensaver/play/GameState.h"
#include "screensaver/play/PlayHost.h"

namespace mironea::play {

// Cuts Collected into CollectedLine[0] (its first 35 characters) and [1] (the rest) and has them rendered.
void LayoutCollectedLines(GameState& state, TextRendering& text);

// Cuts ShownWrittenForm into WrittenFormLine[0..2], 20 characters each.
void CutWrittenForm(GameState& state);

// The collected line a picked character flies to and lands on.
int CollectedTargetLine(const GameState& state);

} // namespace mironea::play
