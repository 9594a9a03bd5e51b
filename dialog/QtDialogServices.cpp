// The settings dialog's pickers and message boxes as Qt's own dialogs; opening through xdg-open.
#include "dialog/QtDialogServices.h"

#include "dialog/DesktopOpener.h"
#include "platform/wayland/DesktopLock.h"
#include "dialog/FontPicker.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace mironea::settings {

namespace {

constexpr int DialogWidth = 720;

// The side panel at least as wide as its longest place name ("コンピュータ", the home folder's
// name) with a character to spare, up to a third of the dialog.
void GiveSidebarRoom(QFileDialog& dialog)
{
    auto* sidebar = dialog.findChild<QListView*>("sidebar");
    if (!sidebar)
        return;
    const int needed = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 2 * sidebar->spacing()
        + sidebar->fontMetrics().averageCharWidth();
    sidebar->setMinimumWidth(std::min(needed, DialogWidth / 3));
}

// Room for every column of the detail view, the date whole: the name takes what is left.
void GiveColumnsRoom(QFileDialog& dialog)
{
    dialog.resize(DialogWidth, 440);
    if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
        view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    GiveSidebarRoom(dialog);
}

} // namespace

std::optional<QString> QtDialogServices::ChooseMusicFile(QWidget* parent, const QString& startFolder)
{
    QFileDialog dialog(parent, QString(), startFolder.isEmpty() ? QDir::homePath() : startFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Extensions match whatever their case, as the screensaver's own test does.
    dialog.setNameFilter("MP3ファイル;midiファイル (*.[mM][pP]3 *.[mM][iI][dD])");
    GiveColumnsRoom(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtDialogServices::ChooseMusicFolder(QWidget* parent)
{
    QFileDialog dialog(
        parent, "midiファイル・mp3ファイルが存在するフォルダーを選んでください。", QDir::homePath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    GiveColumnsRoom(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<ChosenFont> QtDialogServices::ChooseFont(QWidget* parent)
{
    auto chosen = PickJapaneseFont(parent, lastFont_);
    if (chosen)
        lastFont_ = *chosen;
    return chosen;
}

void QtDialogServices::ShowMessage(QWidget* parent, const QString& text)
{
    ShowPlainMessage(parent, text);
}

void QtDialogServices::OpenWithDesktop(QWidget* parent, const std::string& target, std::function<void()> failed)
{
    OpenWithDesktopLater(parent, target, std::move(failed));
}

Answer QtDialogServices::Ask(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle("Mironea");
    box.setText(QString(text).replace('\r', '\n'));
    box.setIcon(QMessageBox::Question);
    QAbstractButton* yes = box.addButton("はい", QMessageBox::YesRole);
    QAbstractButton* no = box.addButton("いいえ", QMessageBox::NoRole);
    box.setEscapeButton(box.addButton("キャンセル", QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    return box.clickedButton() == no ? Answer::No : Answer::Cancel;
}

bool QtDialogServices::DesktopCanBeLocked()
{
    return wayland::DesktopCanBeLocked();
}

void ShowPlainMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setWindowTitle("Mironea");
    box.setText(QString(text).replace('\r', '\n'));
    box.setIcon(QMessageBox::NoIcon);
    box.addButton("OK", QMessageBox::AcceptRole);
    box.exec();
}

} // namespace mironea::settings
