// Conversions between UTF-8, UTF-16 and code points; malformed input becomes U+FFFD.
#include "platform/text/Utf.h"

namespace mironea::text {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Length is the number of bytes consumed, and it is at least 1.
struct Decoded {
    char32_t CodePoint;
    std::size_t Length;
    bool Valid;
};

// Decodes the UTF-8 sequence at pos. Overlong forms, surrogates and truncated sequences are
// invalid and consume one byte, so decoding always moves on.
Decoded DecodeUtf8At(std::string_view s, std::size_t pos)
{
    const Decoded invalid{Replacement, 1, false};
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80)
        return {lead, 1, true};

    std::size_t length;
    char32_t codePoint;
    char32_t smallest;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 to FF lie beyond
    // U+10FFFF. A continuation byte used as a lead reaches the invalid case too.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return invalid;
    }
    // A sequence cut off by the end of the text is invalid.
    if (pos + length > s.size())
        return invalid;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next & 0xC0) != 0x80)
            return invalid;
        // Each continuation byte adds six bits. E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The smallest value rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800.
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate)
        return invalid;
    return {codePoint, length, true};
}

// Utf16ToUtf8 replaces lone surrogates before they reach this function.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

} // namespace

// Checking stops at the first invalid sequence, and empty input is valid.
bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Decoded d = DecodeUtf8At(bytes, pos);
        if (!d.Valid)
            return false;
        pos += d.Length;
    }
    return true;
}

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // A sequence never gives more UTF-16 units than it has bytes: four bytes give at most two
    // units.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = DecodeUtf8At(utf8, pos);
        pos += d.Length;
        // An invalid sequence arrives here as U+FFFD, which is one unit.
        if (d.CodePoint < 0x10000) {
            out += static_cast<char16_t>(d.CodePoint);
        } else {
            // For U+1F600 the offset is 0xF600, which gives the pair D83D DE00.
            const char32_t offset = d.CodePoint - 0x10000;
            out += static_cast<char16_t>(0xD800 + (offset >> 10));
            out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return out;
}

std::u32string Utf8ToUtf32(std::string_view utf8)
{
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Decoded d = DecodeUtf8At(utf8, pos);
        pos += d.Length;
        out += d.CodePoint;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    // A unit gives at most three bytes, and a pair gives four bytes for two units.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // A high surrogate joins only with a low surrogate that directly follows it. Each lone
        // surrogate becomes one U+FFFD.
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            const char32_t high = unit - 0xD800;
            const char32_t low = utf16[i + 1] - 0xDC00;
            AppendUtf8(out, 0x10000 + (high << 10) + low);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace mironea::text
