// The texts the setup program shows after an installation.
#include "installer/Messages.h"

#include <algorithm>
#include <filesystem>

namespace mironea::installer {

namespace {

std::string Reason(const InstallFailure& failure)
{
    switch (failure.Kind) {
    case FailureKind::MissingSource:
        return "ファイルがありません";
    case FailureKind::UnreadableSource:
        return "読み込めません";
    case FailureKind::NotWritten:
        return "書き込めません";
    case FailureKind::FolderNotCreated:
        return "フォルダーを作れません";
    }
    // This is reached only for a kind outside the four, which gives an empty reason.
    return {};
}

bool PermissionDenied(const InstallFailure& failure)
{
    // Each of these three errors counts as a lack of write permission. If any failure has one, the
    // advice is appended once.
    return failure.Error == std::errc::permission_denied || failure.Error == std::errc::operation_not_permitted
        || failure.Error == std::errc::read_only_file_system;
}

} // namespace

std::string SuccessMessage(const std::string& systemFolder)
{
    const std::string program = (std::filesystem::path(systemFolder) / "Mironea.scr").string();
    // For example, "/opt/m" gives the lines "/opt/m/Mironea.scr /s" and "/opt/m/Mironea.scr /c".
    return "Mironeaをインストールしました。\n\nスクリーンセーバー：\n" + program + " /s\n設定：\n" + program + " /c";
}

std::string FailureMessage(const std::vector<InstallFailure>& failures)
{
    std::string text = "Mironeaのインストールに失敗しました。\n";
    for (const InstallFailure& failure : failures)
        text += "\n" + failure.Name + "（" + Reason(failure) + "）";
    if (std::any_of(failures.begin(), failures.end(), PermissionDenied))
        text += "\n\n書き込む権限がありません。sudo で実行するか、\n"
                "環境変数 MIRONEA_SYSTEM_DIR で書き込めるフォルダーを指定してください。";
    return text;
}

} // namespace mironea::installer
