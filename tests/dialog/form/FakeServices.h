// Stands in for the desktop under the settings dialog: answers the pickers as told, records
// the messages and what was handed to the desktop.
#pragma once

#include "dialog/DesktopOpener.h"
#include "dialog/DialogServices.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace mironea::settings {

class FakeServices : public DialogServices {
public:
    std::optional<QString> ChooseMusicFile(QWidget*, const QString&) override
    {
        ++fileDialogs;
        return musicFile;
    }
    std::optional<QString> ChooseMusicFolder(QWidget*) override
    {
        ++folderDialogs;
        if (whileChoosingFolder)
            whileChoosingFolder();
        return musicFolder;
    }
    std::optional<ChosenFont> ChooseFont(QWidget*) override { return font; }
    bool DesktopCanBeLocked() override { return desktopCanBeLocked; }
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
    Answer Ask(QWidget*, const QString& text) override
    {
        questions << text;
        return answer;
    }
    void OpenWithDesktop(QWidget* parent, const std::string& target, std::function<void()> failed) override
    {
        opened.push_back(target);
        if (realDesktop)
            OpenWithDesktopLater(parent, target, std::move(failed));
        else if (!opens)
            failed();
    }

    std::optional<QString> musicFile;
    std::optional<QString> musicFolder;
    std::optional<ChosenFont> font;
    std::function<void()> whileChoosingFolder;
    Answer answer = Answer::Cancel;
    bool opens = true;
    bool realDesktop = false; // xdg-open from the PATH, waited for as the dialog does
    bool desktopCanBeLocked = false;

    int fileDialogs = 0;
    int folderDialogs = 0;
    QStringList messages;
    QStringList questions;
    std::vector<std::string> opened;
};

} // namespace mironea::settings
