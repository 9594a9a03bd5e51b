// The lines of one INI file, with the look-up and the in-place edits of the Windows profile functions.
#include "platform/profile/IniDocument.h"

#include "platform/profile/Blanks.h"
#include "platform/text/CodePage.h"
#include "platform/text/Lines.h"

#include <algorithm>

namespace mironea::profile {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Folds only ASCII A to Z; every other byte, including those of UTF-8 characters, must match
// exactly, and strings of different lengths never match.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// "[name]" with blanks allowed around; text after the closing bracket is ignored.
std::optional<std::string_view> SectionName(std::string_view line)
{
    // For example, "  [ Main ] ;x" gives "Main", "[]" gives an empty name, and "[a" is no header.
    line = TrimBlanks(line);
    if (!line.starts_with('['))
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view Key;
    std::string_view Value;
};

// "key = value"; a line without "=" holds no key.
std::optional<KeyLine> ParseKeyLine(std::string_view line)
{
    // A header such as "[a=b]" is never taken as a key line.
    if (SectionName(line))
        return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    // Splits at the first "=", so "a=b=c" gives key "a" and value "b=c".
    return KeyLine{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::string MakeKeyLine(std::string_view key, std::string_view value)
{
    // Written with no blanks around "=".
    return std::string(key) + "=" + std::string(value);
}

} // namespace

IniDocument IniDocument::Parse(std::string_view bytes)
{
    IniDocument document;
    // The document is only the decoded lines, so edits keep comments and unknown lines as they
    // were.
    document.lines_ = text::SplitLines(text::DecodeToUtf8(bytes));
    return document;
}

std::optional<std::size_t> IniDocument::FindSection(std::string_view section) const
{
    // The first matching header wins; later sections with the same name are never searched.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (name && EqualsIgnoringCase(*name, section))
            return i;
    }
    return std::nullopt;
}

std::size_t IniDocument::SectionEnd(std::size_t header) const
{
    // Returns the index of the next header, or lines_.size(); the lines in between are the
    // section's body.
    std::size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i]))
        ++i;
    return i;
}

std::optional<std::size_t> IniDocument::FindKey(std::string_view section, std::string_view key) const
{
    const auto header = FindSection(section);
    if (!header)
        return std::nullopt;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const auto line = ParseKeyLine(lines_[i]);
        if (line && EqualsIgnoringCase(line->Key, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const
{
    const auto index = FindKey(section, key);
    if (!index)
        return std::nullopt;
    // FindKey returns only indices whose line ParseKeyLine accepted, so the optional holds a
    // value.
    return std::string(ParseKeyLine(lines_[*index])->Value);
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    if (const auto index = FindKey(section, key)) {
        // Copied before the line is overwritten, since the view points into it; the file's own
        // spelling and case of the key are kept.
        const std::string existingKey(ParseKeyLine(lines_[*index])->Key);
        lines_[*index] = MakeKeyLine(existingKey, value);
        return;
    }
    const auto header = FindSection(section);
    if (!header) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(MakeKeyLine(key, value));
        return;
    }
    // After the section's last non-blank line, so that a blank line before the next section stays there.
    std::size_t insertAt = SectionEnd(*header);
    // For example, with "[a]", "x=1", "", "[b]" SectionEnd is 3, then insertAt steps back to 2,
    // placing the key after x=1. It never goes above the line after the header.
    while (insertAt > *header + 1 && TrimBlanks(lines_[insertAt - 1]).empty())
        --insertAt;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), MakeKeyLine(key, value));
}

bool IniDocument::Remove(std::string_view section, std::string_view key)
{
    const auto index = FindKey(section, key);
    if (!index)
        return false;
    // Only the first match goes; a duplicate key later in the section becomes the one found.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

std::string IniDocument::ToText() const
{
    std::string text;
    // Every line, the last included, gets an LF; an empty document gives empty text.
    for (const auto& line : lines_)
        text += line + "\n";
    // Reading drops one leading BOM; a first line that starts with one must keep it.
    if (text.starts_with(Bom))
        text.insert(0, Bom);
    return text;
}

} // namespace mironea::profile
