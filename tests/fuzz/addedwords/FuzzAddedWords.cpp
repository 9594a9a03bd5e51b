// Feeds arbitrary bytes to the added-words reader; every entry it accepts must pass its own test.
#include "screensaver/catalogue/AddedWords.h"

#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsBlank(const std::u16string& s)
{
    return s.empty() || s == u" " || s == u"\u3000";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& entry : mironea::ParseAddedWords(bytes)) {
        Require(!IsBlank(entry.WrittenForm) && !IsBlank(entry.Reading));
        Require(entry.WrittenForm.size() <= 60);
    }
    return 0;
}
