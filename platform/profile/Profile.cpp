// One INI file read and written one value at a time, as the Windows profile functions do it.
#include "platform/profile/Profile.h"

#include "platform/profile/Blanks.h"
#include "platform/text/FileBytes.h"
#include "platform/text/Utf.h"

#include <charconv>
#include <limits>
#include <iostream>
#include <mutex>
#include <set>

namespace mironea::profile {

namespace {

// Windows drops one pair of matching single or double quotes around a value.
std::string_view StripQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Every read opens the file anew: a file that is refused is said once, not once per key.
void SayRefusedOnce(const std::string& refusal)
{
    static std::mutex saidGuard;
    static std::set<std::string> said;
    const std::lock_guard lock(saidGuard);
    if (said.insert(refusal).second)
        std::cerr << "Mironea: " << refusal << " and is not read; the default settings apply.\n";
}

std::string CutAtCharacter(std::string_view value, std::size_t maxBytes)
{
    if (value.size() <= maxBytes)
        return std::string(value);
    std::size_t length = maxBytes;
    while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0) == 0x80)
        --length;
    return std::string(value.substr(0, length));
}

std::optional<int> ParseDecimal(std::string_view text)
{
    text = TrimBlanks(text);
    // from_chars takes a minus sign but not a plus sign.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool HasLineBreak(std::string_view s)
{
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Why the name or value cannot be written as one INI line, or empty when it can. A file with one
// byte that is not UTF-8 would be read back whole as Shift-JIS, garbling every other value.
std::string Unwritable(std::string_view section, std::string_view key, std::string_view value)
{
    if (!text::IsValidUtf8(section) || !text::IsValidUtf8(key) || !text::IsValidUtf8(value))
        return "a name or value that is not UTF-8 text cannot be stored";
    if (HasLineBreak(section) || section.find(']') != std::string_view::npos)
        return "the section name \"" + std::string(section) + "\" cannot be stored";
    const std::string_view trimmedKey = TrimBlanks(key);
    if (HasLineBreak(key) || key.find('=') != std::string_view::npos || trimmedKey.empty()
        || trimmedKey.starts_with('['))
        return "the key name \"" + std::string(key) + "\" cannot be stored";
    if (HasLineBreak(value))
        return "a value with a line break cannot be stored";
    return {};
}

bool Fail(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

} // namespace

Profile::Profile(std::filesystem::path file)
    : file_(std::move(file))
{
}

bool Profile::FileExists() const
{
    std::error_code ec;
    const auto status = std::filesystem::status(file_, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        SayRefusedOnce(text::NotARegularFile(file_));
    return std::filesystem::is_regular_file(status);
}

std::optional<std::string> Profile::Find(std::string_view section, std::string_view key) const
{
    std::string refusal;
    const auto bytes = text::ReadFileBytes(file_, std::numeric_limits<std::size_t>::max(), &refusal);
    if (!refusal.empty())
        SayRefusedOnce(refusal);
    if (!bytes)
        return std::nullopt;
    return IniDocument::Parse(*bytes).Find(section, key);
}

std::string Profile::ReadString(std::string_view section, std::string_view key, std::string_view def) const
{
    const auto value = Find(section, key);
    if (!value)
        return std::string(def);
    return CutAtCharacter(StripQuotes(*value), MaxValueBytes);
}

int Profile::ReadInteger(std::string_view section, std::string_view key, int def) const
{
    const auto value = Find(section, key);
    if (!value)
        return def;
    return ParseDecimal(StripQuotes(*value)).value_or(def);
}

bool Profile::KeyExists(std::string_view section, std::string_view key) const
{
    return Find(section, key).has_value();
}

std::optional<IniDocument> Profile::LoadForWriting(std::string* error) const
{
    if (const auto bytes = text::ReadFileBytes(file_))
        return IniDocument::Parse(*bytes);
    std::error_code ec;
    if (std::filesystem::exists(file_, ec) || ec) {
        // Writing now would throw away whatever the unreadable file holds.
        Fail(error, "Cannot read \"" + file_.string() + "\"");
        return std::nullopt;
    }
    return IniDocument();
}

bool Profile::Store(const IniDocument& document, std::string* error) const
{
    return text::WriteFileAtomically(file_, document.ToText(), error);
}

bool Profile::WriteString(std::string_view section, std::string_view key, std::string_view value, std::string* error)
{
    if (const std::string why = Unwritable(section, key, value); !why.empty())
        return Fail(error, "Cannot write \"" + file_.string() + "\": " + why);
    auto document = LoadForWriting(error);
    if (!document)
        return false;
    document->Set(section, key, value);
    return Store(*document, error);
}

bool Profile::WriteInteger(std::string_view section, std::string_view key, int value, std::string* error)
{
    return WriteString(section, key, std::to_string(value), error);
}

bool Profile::DeleteKey(std::string_view section, std::string_view key, std::string* error)
{
    auto document = LoadForWriting(error);
    if (!document)
        return false;
    if (!document->Remove(section, key))
        return true;
    return Store(*document, error);
}

} // namespace mironea::profile
