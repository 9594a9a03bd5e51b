// The settings dialog's pickers and message boxes as Qt's own dialogs; opening through xdg-open.
#include "dialog/QtDialogServices.h"

#include "platform/shell/Shell.h"
#include "dialog/FontPicker.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <iostream>

namespace mironea::settings {

std::optional<QString> QtDialogServices::ChooseMusicFile(QWidget* parent, const QString& startFolder)
{
    QFileDialog dialog(parent, QString(), startFolder.isEmpty() ? QDir::homePath() : startFolder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Extensions match whatever their case, as the screensaver's own test does.
    dialog.setNameFilter("MP3ファイル;midiファイル (*.[mM][pP]3 *.[mM][iI][dD])");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> QtDialogServices::ChooseMusicFolder(QWidget* parent)
{
    QFileDialog dialog(
        parent, "midiファイル・mp3ファイルが存在するフォルダかドライブを選んでください。", QDir::homePath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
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

bool QtDialogServices::OpenWithDesktop(const std::string& target)
{
    std::string error;
    if (shell::OpenWithDesktop(target, &error))
        return true;
    std::cerr << "Mironea: " << error << '\n';
    return false;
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
