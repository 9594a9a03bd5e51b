// The lines of one INI file, with the look-up and the in-place edits of the Windows profile functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mironea::profile {

class IniDocument {
public:
    // Reads UTF-8 (with or without BOM) or Shift-JIS, with any line breaks.
    static IniDocument Parse(std::string_view bytes);

    // The value of the key in the first section of that name, blanks around it trimmed.
    // Section and key names match without regard to ASCII case; the first match wins.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Replaces the key's value in place, or adds the key at the end of its section,
    // or adds the section at the end of the file.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // Removes the key's line; false when there was no such key.
    bool Remove(std::string_view section, std::string_view key);

    // The document as UTF-8 text, each line ended by LF.
    std::string ToText() const;

private:
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
};

} // namespace mironea::profile
