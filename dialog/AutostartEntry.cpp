// The XDG autostart entry that starts mironea-idle with the user's session.
#include "dialog/AutostartEntry.h"

#include "platform/folders/Folders.h"
#include "platform/text/FileBytes.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace mironea::settings {

namespace fs = std::filesystem;

namespace {

// One argument of an Exec line: quoted, with the characters that are special inside quotes
// escaped, then written as a string value, whose own escape doubles every backslash; "%" is
// doubled as it would start a field code.
std::string ExecArgument(const std::string& argument)
{
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += "\\\\"; // the quoting backslash, doubled by the string value's escape
        if (c == '\\')
            quoted += "\\\\"; // the backslash itself, doubled the same way
        else
            quoted += c == '%' ? std::string("%%") : std::string(1, c);
    }
    return quoted + "\"";
}

bool IsControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

} // namespace

fs::path AutostartEntryFile()
{
    return fs::path(folders::ConfigFolder()) / "autostart" / "mironea-idle.desktop";
}

std::optional<std::string> AutostartEntryText(const fs::path& idleProgram)
{
    const std::string path = idleProgram.string();
    if (std::any_of(path.begin(), path.end(), IsControl))
        return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Mironea idle start\n"
           "Name[ja]=Mironea の自動起動\n"
           "Comment=Starts the Mironea screensaver when the computer has not been used for the wait time\n"
           "Comment[ja]=コンピューターを使っていない時間が待ち時間に達すると Mironea を起動します\n"
           "Exec="
        + ExecArgument(path)
        + "\n"
          "Terminal=false\n";
}

bool WriteAutostartEntry(const fs::path& entryFile, const fs::path& idleProgram, std::string* error)
{
    const std::optional<std::string> text = AutostartEntryText(idleProgram);
    if (!text) {
        *error = "「" + idleProgram.string() + "」には自動起動の設定に書けない文字があります。";
        return false;
    }
    std::error_code ec;
    fs::create_directories(entryFile.parent_path(), ec);
    if (ec) {
        *error = "「" + entryFile.parent_path().string() + "」を作れませんでした: " + ec.message();
        return false;
    }
    return text::WriteFileAtomically(entryFile, *text, error);
}

bool RemoveAutostartEntry(const fs::path& entryFile, std::string* error)
{
    std::error_code ec;
    fs::remove(entryFile, ec);
    if (ec) {
        *error = "「" + entryFile.string() + "」を消せませんでした: " + ec.message();
        return false;
    }
    return true;
}

} // namespace mironea::settings
