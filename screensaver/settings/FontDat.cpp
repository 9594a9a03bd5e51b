// The one-byte "Font.dat": the scene font's style as a bit set.
#include "screensaver/settings/FontDat.h"

#include "platform/text/FileBytes.h"

#include <iostream>

namespace mironea::settings {

std::optional<std::uint8_t> ReadFontStyle(const std::filesystem::path& fontDat)
{
    // One byte is all the file holds; whatever follows is never read.
    std::string refusal;
    auto bytes = text::ReadFileBytes(fontDat, 1, &refusal);
    if (!refusal.empty())
        std::cerr << "Mironea: " << refusal << " and is not read; the default font style is used.\n";
    if (!bytes || bytes->empty())
        return std::nullopt;
    return static_cast<std::uint8_t>(static_cast<unsigned char>((*bytes)[0]) & gfx::StyleMask);
}

bool WriteFontStyle(const std::filesystem::path& fontDat, std::uint8_t style, std::string* error)
{
    const char byte = static_cast<char>(style & gfx::StyleMask);
    return text::WriteFileAtomically(fontDat, std::string_view(&byte, 1), error);
}

} // namespace mironea::settings
