// The collected text and the written form cut into their display lines.
#include "screensaver/play/TextLines.h"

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

void CutWrittenForm(GameState& state)
{
    std::u16string_view rest = state.ShownWrittenForm;
    // Each line takes up to 20 characters of what is left, so lines past the end of the text
    // become empty and anything past 60 characters is not shown.
    for (std::u16string& line : state.WrittenFormLine) {
        const std::u16string_view part = text::FirstCharacters(rest, WrittenFormLineLength);
        line = part;
        rest.remove_prefix(part.size());
    }
}

int CollectedTargetLine(const GameState& state)
{
    return state.Collected.size() >= CollectedLineLength ? 1 : 0;
}

} // namespace mironea::play
