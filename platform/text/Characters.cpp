// User-perceived characters: a code point with its combining marks, an emoji sequence, a flag.
// ICU's character break iterator finds them (Unicode's extended grapheme clusters).
#include "platform/text/Characters.h"

#include <memory>

#include <unicode/ubrk.h>

namespace mironea::text {

namespace {

struct BreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIterator = std::unique_ptr<UBreakIterator, BreakIteratorClose>;

// One iterator per thread, opened once; nullptr when ICU cannot open one.
UBreakIterator* CharacterBreaks(std::u16string_view text)
{
    thread_local BreakIterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        BreakIterator opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        return U_SUCCESS(status) ? std::move(opened) : nullptr;
    }();
    if (!iterator)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator.get(), text.data(), static_cast<int32_t>(text.size()), &status);
    return U_SUCCESS(status) ? iterator.get() : nullptr;
}

// Calls visit(start, end) for each character, in order, until it returns false.
template <typename Visit> void ForEachCharacter(std::u16string_view text, Visit visit)
{
    UBreakIterator* breaks = CharacterBreaks(text);
    if (!breaks) {
        // Without ICU's data every unit stands alone: still one cell per unit, as before.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!visit(i, i + 1))
                return;
        }
        return;
    }
    std::size_t start = 0;
    for (int32_t end = ubrk_next(breaks); end != UBRK_DONE; end = ubrk_next(breaks)) {
        if (!visit(start, static_cast<std::size_t>(end)))
            return;
        start = static_cast<std::size_t>(end);
    }
}

} // namespace

std::vector<std::u16string> SplitCharacters(std::u16string_view text)
{
    std::vector<std::u16string> characters;
    ForEachCharacter(text, [&](std::size_t start, std::size_t end) {
        characters.emplace_back(text.substr(start, end - start));
        return true;
    });
    return characters;
}

std::size_t CountCharacters(std::u16string_view text)
{
    std::size_t count = 0;
    ForEachCharacter(text, [&](std::size_t, std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::u16string_view FirstCharacters(std::u16string_view text, std::size_t count)
{
    std::size_t length = 0;
    std::size_t taken = 0;
    ForEachCharacter(text, [&](std::size_t, std::size_t end) {
        if (taken == count)
            return false;
        ++taken;
        length = end;
        return true;
    });
    return text.substr(0, length);
}

} // namespace mironea::text
