// The background music controls of the settings dialog: the mode, the file, the folder and its check.
#include "screensaver/musicfiles/FindMusicFiles.h"
#include "dialog/SetteiForm.h"
#include "dialog/StorablePath.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <thread>
#include <vector>

namespace mironea::settings {

namespace fs = std::filesystem;

namespace {

// The bytes of the path as the file system knows it, or nothing when a name could not be
// stored and read back unchanged (a line break, bytes that are not UTF-8).
std::optional<std::string> StorableChoice(const QString& chosen, bool folder)
{
    const std::string path = QFile::encodeName(chosen).toStdString();
    std::error_code error;
    const bool exists = folder ? fs::is_directory(path, error) : fs::exists(path, error);
    if (!IsStorablePath(path) || !exists)
        return std::nullopt;
    return path;
}

const QString UnstorableName = "この名前は設定に保存できません。\r別の名前のものを選んでください。";

} // namespace

void TMRNSetteiForm::RadioGroupBGMClick(int selection)
{
    if (selection == 0) {
        BtnMusicName->hide();
        BtnMusicFolda->hide();
    } else if (selection == 1) {
        if (IsLoading || !SelectedMusicName.empty())
            BtnMusicName->show();
        else
            BtnMusicNameClick();
        BtnMusicFolda->hide();
    } else if (selection == 2) {
        if (IsLoading || !SelectedMusicFolda.empty())
            BtnMusicFolda->show();
        else
            BtnMusicFoldaClick();
        BtnMusicName->hide();
    }
}

void TMRNSetteiForm::BtnMusicNameClick()
{
    const QString start = QString::fromStdString(fs::path(SelectedMusicName).parent_path().string());
    auto chosen = services_.ChooseMusicFile(this, start);
    if (!chosen)
        return;
    auto path = StorableChoice(*chosen, false);
    if (!path) {
        ShowMessage(UnstorableName);
        return;
    }
    SelectedMusicName = *path;
    LblMusicName->setText(QString::fromStdString(fs::path(SelectedMusicName).filename().string()));
    LblMusicName->adjustSize();
    BtnMusicName->show();
}

void TMRNSetteiForm::BtnMusicFoldaClick()
{
    LblKakuninchu->show();
    if (auto chosen = services_.ChooseMusicFolder(this)) {
        auto path = StorableChoice(*chosen, true);
        if (path && FolderHoldsMusic(*path)) {
            SelectedMusicFolda = *path;
            BtnMusicFolda->show();
        } else {
            ShowMessage(path ? "指定されたフォルダには音楽ファイルがありません。\r別のフォルダを指定してください。"
                             : UnstorableName);
            if (SelectedMusicFolda.empty())
                BGMItems->button(0)->setChecked(true);
        }
    }
    LblMusicFolda->setText(ShortFoldaText(QString::fromStdString(SelectedMusicFolda)));
    LblMusicFolda->adjustSize();
    LblKakuninchu->hide();
}

// The search runs beside the window, which keeps painting meanwhile; input waits until it is done.
bool TMRNSetteiForm::FolderHoldsMusic(const std::string& folder)
{
    std::vector<std::string> MusicFileList;
    QEventLoop waiting;
    checkingFolder_ = true;
    std::thread search([&] {
        musicfiles::FindMusicFiles(folder, MusicFileList);
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    search.join();
    checkingFolder_ = false;
    return !MusicFileList.empty();
}

// Longer paths keep their first 5 and last 22 characters; a character is never cut in two.
QString TMRNSetteiForm::ShortFoldaText(const QString& path)
{
    const QList<uint> characters = path.toUcs4();
    if (characters.size() <= 30)
        return path;
    auto text = [&](qsizetype from, qsizetype count) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData() + from), count);
    };
    return text(0, 5) + "..." + text(characters.size() - 22, 22);
}

} // namespace mironea::settings
