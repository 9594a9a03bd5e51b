// The setup program's world in a temporary folder: a distribution folder, a home and a system
// folder; and the press of a button as a user makes it, with the message box that follows answered.
#pragma once

#include "installer/Form1.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace mironea::installer::test {

namespace fs = std::filesystem;
using installer::TForm1;

inline std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void Write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

inline mode_t Mode(const fs::path& file)
{
    struct stat info { };
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// What one press of a button led to.
struct Outcome {
    QString Message; // the text of the message box that was answered; empty when none came
    int Status = 0;
    bool Closed = false;
};

// Every file the distribution folder holds for the setup program, each with its own content.
inline const std::vector<std::string> DistributionFiles{"Mironea.scr", "MironeaData/Haikei.jpg",
    "MironeaData/Katatumuri_0.bmp", "MironeaData/Katatumuri_1.bmp", "MironeaData/leaf.bmp", "MironeaData/MojiIdo.wav",
    "MironeaData/seikai.wav", "MironeaData/shutudai.wav", "MironeaData/ReadMe.txt", "音声記号列仕様.pdf",
    "追加する言葉.txt", "mironea-say", "MironeaSettei.so"};

inline std::string ContentOf(const std::string& name)
{
    return "distribution copy of " + name + "\n";
}

// The base of each test class: every test starts in folders of its own.
class SetupFolders : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        top_ = root_->path().toStdString();
        dist_ = top_ / "dist";
        home_ = top_ / "home";
        system_ = top_ / "system" / "mironea";
        for (const std::string& name : DistributionFiles)
            Write(dist_ / name, ContentOf(name));
        fs::create_directories(home_);
        qputenv("HOME", home_.c_str());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("SUDO_UID");
        qputenv("MIRONEA_SYSTEM_DIR", system_.c_str());
    }

    void cleanup() { root_.reset(); }

protected:
    fs::path UserData() const { return home_ / "Documents/Kuorte/MironeaData"; }

    Outcome Press(QPushButton* TForm1::*button)
    {
        TForm1 form(dist_.string() + "/");
        return PressOn(form, button);
    }

    // Clicks the button as a user would and answers the message box that follows.
    static Outcome PressOn(TForm1& form, QPushButton* TForm1::*button)
    {
        form.show();
        Outcome outcome;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&outcome] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                outcome.Message = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start();
        QTest::mouseClick(form.*button, Qt::LeftButton);
        outcome.Status = form.ExitStatus();
        outcome.Closed = !form.isVisible();
        return outcome;
    }

    static bool NoTemporaryFilesUnder(const fs::path& folder)
    {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().filename().string().starts_with('.'))
                return false;
        return true;
    }

    std::unique_ptr<QTemporaryDir> root_;
    fs::path top_;
    fs::path dist_;
    fs::path home_;
    fs::path system_;
};

} // namespace mironea::installer::test
