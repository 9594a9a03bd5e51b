// `mironea-idle --xscreensaver`: reads xscreensaver's settings file, writes its backup and the
// changed file, each in one rename.
#include "idle/XscreensaverSetup.h"

#include "idle/XscreensaverList.h"
#include "platform/folders/Folders.h"
#include "platform/text/FileBytes.h"

#include <cstdlib>
#include <optional>
#include <ostream>

namespace mironea::idle {

namespace fs = std::filesystem;

namespace {

// Far beyond any settings file; a larger one is not ours to rewrite.
constexpr std::size_t MaxConfigBytes = 16 * 1024 * 1024;

// Stands in for a missing file. WithMironeaSelected then appends the programs, mode and selected
// lines after these comment lines.
constexpr std::string_view NewFileHeader
    = "# XScreenSaver Preferences File\n"
      "# Made by mironea-idle --xscreensaver: Mironea alone. xscreensaver supplies the rest.\n\n";

XscreensaverOutcome Failure(std::string message)
{
    return {XscreensaverChange::Failed, std::move(message)};
}

} // namespace

fs::path XscreensaverBackup(const fs::path& config)
{
    // Appends to the whole path. For example, ~/.xscreensaver becomes
    // ~/.xscreensaver.before-mironea.
    return config.string() + ".before-mironea";
}

XscreensaverOutcome SelectMironeaInXscreensaver(const XscreensaverFiles& files)
{
    const std::optional<std::string> command = MironeaCommand(files.ProgramFile.string(), files.HackLink.string());
    if (!command)
        return Failure("xscreensaver の一覧に書けない文字がプログラムのパスにあります: " + files.ProgramFile.string());

    // The backup and the rewrite both work on this target, so the backup sits beside the file that
    // is actually replaced.
    const fs::path target = text::FinalTarget(files.Config);
    std::error_code ec;
    const bool exists = fs::exists(target, ec);
    // Reads one byte past the limit, so a file of exactly MaxConfigBytes passes and a larger one
    // is caught by the size check. A missing file reads as empty text, and an error from exists
    // counts as missing.
    std::optional<std::string> old = exists ? text::ReadFileBytes(target, MaxConfigBytes + 1) : std::string();
    if (!old || old->size() > MaxConfigBytes)
        return Failure("「" + files.Config.string() + "」を読めませんでした。");

    const std::string updated = WithMironeaSelected(exists ? *old : NewFileHeader, *command);
    // Nothing is written when nothing changes, not even the backup.
    if (exists && updated == *old)
        return {XscreensaverChange::AlreadySelected,
            "xscreensaver ではもう Mironea だけが選ばれています。「" + files.Config.string() + "」は変えていません。"};

    std::string error;
    const fs::path backup = XscreensaverBackup(target);
    // The backup is written before the target, so a failure here leaves the settings file as it
    // was.
    if (exists && !text::WriteFileAtomically(backup, *old, &error, target))
        return Failure(error);
    if (!text::WriteFileAtomically(target, updated, &error))
        return Failure(error);
    std::string message = "xscreensaver で Mironea だけを選びました（「" + files.Config.string() + "」";
    message += exists ? "、元のファイルは「" + backup.string() + "」）。" : "）。";
    return {XscreensaverChange::Added, message};
}

int AddToXscreensaver(std::ostream& out, std::ostream& err)
{
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        err << "HOME が設定されていないので、xscreensaver の設定ファイルが見つかりません。\n";
        return 1;
    }
    const XscreensaverOutcome outcome = SelectMironeaInXscreensaver({fs::path(home) / ".xscreensaver",
        folders::ProgramFolder() + "Mironea.scr", "/usr/libexec/xscreensaver/mironea"});
    (outcome.Change == XscreensaverChange::Failed ? err : out) << outcome.Message << '\n';
    return outcome.Change == XscreensaverChange::Failed ? 1 : 0;
}

} // namespace mironea::idle
