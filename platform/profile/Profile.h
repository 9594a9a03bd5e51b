// One INI file read and written one value at a time, as the Windows profile functions do it.
#pragma once

#include "platform/profile/IniDocument.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mironea::profile {

// Every call reads the file anew; every write replaces the whole file atomically (as UTF-8
// with LF line ends). Writes create the file and the section when needed, but not the folder:
// a missing folder is a failed write.
class Profile {
public:
    static constexpr std::size_t MaxValueBytes = 2047;

    explicit Profile(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }
    bool FileExists() const;

    // The value, trimmed of surrounding blanks and of one pair of enclosing quotes, and cut to
    // MaxValueBytes at a character boundary; def when the file or key is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // Decimal text with an optional sign; def for anything else or a value beyond int.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    bool KeyExists(std::string_view section, std::string_view key) const;

    // On failure these return false, fill error and leave the file as it was. Names and values
    // that are not UTF-8 or cannot stand on one INI line (line breaks; "]" in a section, "=" in a
    // key) are refused.
    bool WriteString(
        std::string_view section, std::string_view key, std::string_view value, std::string* error = nullptr);
    bool WriteInteger(std::string_view section, std::string_view key, int value, std::string* error = nullptr);
    // Deleting a key that is not there succeeds without touching the file.
    bool DeleteKey(std::string_view section, std::string_view key, std::string* error = nullptr);

private:
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::optional<IniDocument> LoadForWriting(std::string* error) const;
    bool Store(const IniDocument& document, std::string* error) const;

    std::filesystem::path file_;
};

} // namespace mironea::profile
