// The settings dialog over a program folder and a user data folder of its own, with the desktop faked.
#pragma once

#include "FakeServices.h"

#include "dialog/SetteiForm.h"
#include "tests/support/ScratchFolder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

namespace mironea::settings::test {

namespace fs = std::filesystem;

// What OK writes when nothing was ever stored.
inline const std::string DefaultIni = "[Speed]\nValue=3\n[KaitoMode]\nValue=2\n[TuikaYusen]\nValue=0\n"
                                      "[Font]\nName=ＭＳ 明朝\n[BGM]\nMode=0\nMusicName=\nMusicFolda=\n"
                                      "[PassWord]\nUse=0\n";

// Each instance owns its own scratch tree. The program folder, the user data folder and the config
// folder all lie inside it.
struct Dialog {
    mironea::test::ScratchFolder scratch;
    fs::path program = scratch / "program";
    fs::path user = scratch / "Documents/Kuorte/MironeaData";
    FakeServices services;
    // Held by pointer so that each Open builds a fresh form and destroys the one before.
    std::unique_ptr<TMRNSetteiForm> form;

    // Follows from the XDG_CONFIG_HOME set in the constructor:
    // $XDG_CONFIG_HOME/autostart/mironea-idle.desktop.
    fs::path entry = scratch / "config/autostart/mironea-idle.desktop";

    // The autostart entry and mironea-idle's lock stay inside the scratch folder.
    Dialog()
    {
        // The user folder is not made here. WriteUserFile makes it, and tests of a missing user
        // folder rely on its absence.
        fs::create_directories(program / "MironeaData");
        fs::create_directories(scratch / "config");
        fs::create_directories(scratch / "runtime");
        // The XDG base directory rules want XDG_RUNTIME_DIR to be the user's own folder with mode
        // 0700.
        fs::permissions(scratch / "runtime", fs::perms::owner_all);
        // qputenv changes the whole process's environment, and nothing puts these variables back.
        // The next Dialog overwrites them.
        qputenv("XDG_CONFIG_HOME", (scratch / "config").c_str());
        qputenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str());
    }

    void WriteUserFile(const std::string& name, const std::string& bytes)
    {
        fs::create_directories(user);
        // ScratchFolder::Write takes a path relative to the scratch root, hence fs::relative.
        scratch.Write(fs::relative(user / name, scratch.Path()).string(), bytes);
    }
    std::string ReadUserFile(const std::string& name) const
    {
        return scratch.Read(fs::relative(user / name, scratch.Path()).string());
    }
    std::string ReadEntry() const { return scratch.Read(fs::relative(entry, scratch.Path()).string()); }
    TMRNSetteiForm& Open()
    {
        // A reference returned by an earlier Open refers to a destroyed form once Open is called
        // again.
        form = std::make_unique<TMRNSetteiForm>(services, DialogFolders{program, user});
        form->show();
        return *form;
    }
    // A real mouse press and release, so the button reacts as it does for a user.
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clicks the group's button whose id is value.
    void Select(QButtonGroup* items, int value) { Click(items->button(value)); }
};

inline bool Shown(const QWidget* widget)
{
    // isHidden reads the widget's own hidden flag, whether or not its parents are on screen.
    return !widget->isHidden();
}

} // namespace mironea::settings::test
