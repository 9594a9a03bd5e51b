// The collected text cut into the two lines at the top of the screen.
#include "screensaver/play/CollectedLines.h"

#include "platform/text/Characters.h"

namespace mironea::play {

void LayoutCollectedLines(GameState& state, TextRendering& text)
{
    const std::u16string_view collected = state.Collected;
    const std::u16string_view first = text::FirstCharacters(collected, CollectedLineLength);
    state.CollectedLine[0] = first;
    state.CollectedLine[1] = collected.substr(first.size());
    text.RenderCollectedLines();
}

int CollectedTargetLine(const GameState& state)
{
    return state.Collected.size() >= CollectedLineLength ? 1 : 0;
}

} // namespace mironea::play
