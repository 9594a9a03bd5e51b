// The setup window: what each button does to the system folder and the user's folders, and what it says.
#include "installer/CopyTable.h"
#include "installer/Form1.h"
#include "installer/Install.h"
#include "platform/folders/Folders.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using mironea::installer::TForm1;
namespace fs = std::filesystem;

namespace {

// The whole file as bytes; a file that cannot be opened gives an empty string.
std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Parent folders are made first; the bytes replace any earlier content.
void Write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Keeps the permission bits, setuid, setgid and sticky included, so results compare with constants
// like 0644; if stat fails the zeroed struct gives 0.
mode_t Mode(const fs::path& file)
{
    struct stat info { };
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

// What one press of a button led to.
struct Outcome {
    // Filled by the timer in PressOn from the box it finds and clicks OK on.
    QString Message; // the text of the message box that was answered; empty when none came
    // form.ExitStatus() read after the click: 0 on success and cancel, 1 on a failed install.
    int Status = 0;
    // True when the form is no longer visible after the click.
    bool Closed = false;
};

// Every file the distribution folder holds for the setup program, each with its own content.
const std::vector<std::string> DistributionFiles{"Mironea.scr", "MironeaData/Haikei.jpg",
    "MironeaData/Katatumuri_0.bmp", "MironeaData/Katatumuri_1.bmp", "MironeaData/leaf.bmp", "MironeaData/MojiIdo.wav",
    "MironeaData/seikai.wav", "MironeaData/shutudai.wav", "MironeaData/ReadMe.txt", "音声記号列仕様.pdf",
    "追加する言葉.txt", "mironea-say", "MironeaSettei.so"};

// Each file gets content that names it, e.g. "distribution copy of Mironea.scr\n", so swapped or
// misplaced copies show up.
std::string ContentOf(const std::string& name)
{
    return "distribution copy of " + name + "\n";
}

} // namespace

// Each slot is a test run by QTEST_MAIN, with init before it and cleanup after it.
class SetupTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh temporary tree per slot: dist filled with every distribution file, an empty home,
    // and system/mironea, which does not exist yet.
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
        // HOME points at the scratch home, so the user's folders are found there.
        qputenv("HOME", home_.c_str());
        // With these cleared the settings in the scratch home and the plain non-sudo path decide
        // the result.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("SUDO_UID");
        qputenv("MIRONEA_SYSTEM_DIR", system_.c_str());
    }

    // Dropping the QTemporaryDir deletes the whole tree.
    void cleanup() { root_.reset(); }

    // Checks the window's fixed layout, texts and bold install button.
    void windowAsDrawn()
    {
        TForm1 form(dist_.string() + "/");
        form.show();
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Mironeaのセットアップ"));
        // Minimum equal to maximum keeps the window from being resized.
        QCOMPARE(form.size(), QSize(326, 176));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(form.Label1->pos(), QPoint(32, 24));
        QCOMPARE(form.Label1->text(),
            QString::fromUtf8("Mironeaの\nインストールを開始します。\n「インストール」ボタンを押してください。"));
        // The label, placed at x 32, must end inside the 326-pixel window.
        QVERIFY(form.Label1->width() <= 326 - 32); // the whole text fits inside the window
        QCOMPARE(form.ButtonInst->geometry(), QRect(48, 112, 81, 33));
        QCOMPARE(form.ButtonCancel->geometry(), QRect(192, 112, 81, 33));
        QCOMPARE(form.ButtonInst->text(), QString::fromUtf8("インストール"));
        QCOMPARE(form.ButtonCancel->text(), QString::fromUtf8("キャンセル"));
        QVERIFY(form.ButtonInst->font().bold());
    }

    // Same checks as in the install test: content, modes and message after one press.
    void installsEveryFileInPlace()
    {
        const Outcome outcome = Press(&TForm1::ButtonInst);
        QCOMPARE(outcome.Status, 0);
        QVERIFY(outcome.Closed);
        QVERIFY(outcome.Message.startsWith(QString::fromUtf8("Mironeaをインストールしました。\n")));
        const QString program = QString::fromStdString((system_ / "Mironea.scr").string());
        // Both the /s and the /c command lines must be in the message.
        QVERIFY2(outcome.Message.contains(program + " /s") && outcome.Message.contains(program + " /c"),
            qPrintable(outcome.Message));

        for (const char* name : {"Haikei.jpg", "Katatumuri_0.bmp", "Katatumuri_1.bmp", "leaf.bmp", "MojiIdo.wav",
                 "seikai.wav", "shutudai.wav", "ReadMe.txt"}) {
            const fs::path installed = system_ / "MironeaData" / name;
            QCOMPARE(Read(installed), ContentOf(std::string("MironeaData/") + name));
            QCOMPARE(Mode(installed), mode_t(0644));
        }
        // The notation document comes from the top of the distribution and lands among the data.
        QCOMPARE(Read(system_ / "MironeaData/音声記号列仕様.pdf"), ContentOf("音声記号列仕様.pdf"));
        // The notation document ends up only among the data, not at the top of the system folder.
        QVERIFY(!fs::exists(system_ / "音声記号列仕様.pdf"));
        QCOMPARE(Read(system_ / "追加する言葉.txt"), ContentOf("追加する言葉.txt"));
        QCOMPARE(Read(UserData() / "追加する言葉.txt"), ContentOf("追加する言葉.txt"));
        QCOMPARE(Read(system_ / "MironeaSettei.so"), ContentOf("MironeaSettei.so"));
        QCOMPARE(Mode(system_ / "MironeaSettei.so"), mode_t(0644));
        for (const char* executable : {"Mironea.scr", "mironea-say"}) {
            QCOMPARE(Read(system_ / executable), ContentOf(executable));
            QCOMPARE(Mode(system_ / executable), mode_t(0755));
        }
        // No dot-named temporary file may be left anywhere below the system folder.
        QVERIFY(NoTemporaryFilesUnder(system_));
    }

    // A second install overwrites system files, including one edited since, yet keeps the user's
    // own words file.
    void secondInstallReplacesSystemFilesAndKeepsTheUsersWords()
    {
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        Write(UserData() / "追加する言葉.txt", "my own proverbs\n");
        Write(system_ / "MironeaData/leaf.bmp", "stale");
        Write(dist_ / "Mironea.scr", "a newer screensaver");

        const Outcome again = Press(&TForm1::ButtonInst);
        QCOMPARE(again.Status, 0);
        QCOMPARE(Read(UserData() / "追加する言葉.txt"), std::string("my own proverbs\n"));
        QCOMPARE(Read(system_ / "MironeaData/leaf.bmp"), ContentOf("MironeaData/leaf.bmp"));
        QCOMPARE(Read(system_ / "Mironea.scr"), std::string("a newer screensaver"));
    }

    // The running screensaver keeps its file: the new one takes its name, the old one is not rewritten.
    void replacesARunningProgramWithoutWritingIntoIt()
    {
        // The hard link keeps the first install's inode reachable; it must still hold the old
        // content after the second install.
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        const fs::path running = top_ / "running";
        fs::create_hard_link(system_ / "Mironea.scr", running);
        Write(dist_ / "Mironea.scr", "a newer screensaver");

        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        QCOMPARE(Read(running), ContentOf("Mironea.scr"));
        QCOMPARE(Read(system_ / "Mironea.scr"), std::string("a newer screensaver"));
    }

    // Without the program the install fails with status 1 and closes, but the other files are
    // still copied.
    void withoutTheScreensaverReportsFailure()
    {
        fs::remove(dist_ / "Mironea.scr");
        const Outcome outcome = Press(&TForm1::ButtonInst);
        // 1 marks a failed install.
        QCOMPARE(outcome.Status, 1);
        QVERIFY(outcome.Closed);
        QVERIFY(outcome.Message.startsWith(QString::fromUtf8("Mironeaのインストールに失敗しました。")));
        QVERIFY2(outcome.Message.contains(QString::fromUtf8("Mironea.scr（ファイルがありません）")),
            qPrintable(outcome.Message));
        // The rest was copied all the same.
        QCOMPARE(Read(system_ / "MironeaData/Haikei.jpg"), ContentOf("MironeaData/Haikei.jpg"));
        QVERIFY(!fs::exists(system_ / "Mironea.scr"));
    }

    // Only the missing file is named; a sibling that is present must not be.
    void aMissingPictureIsNamed()
    {
        fs::remove(dist_ / "MironeaData/Katatumuri_1.bmp");
        const Outcome outcome = Press(&TForm1::ButtonInst);
        QCOMPARE(outcome.Status, 1);
        QVERIFY(outcome.Message.startsWith(QString::fromUtf8("Mironeaのインストールに失敗しました。")));
        QVERIFY2(outcome.Message.contains("MironeaData/Katatumuri_1.bmp"), qPrintable(outcome.Message));
        // Katatumuri_0.bmp is present, so naming it would be wrong.
        QVERIFY(!outcome.Message.contains("Katatumuri_0.bmp"));
        QVERIFY(fs::exists(system_ / "Mironea.scr"));
    }

    // A plain file named "system" stops system/mironea from being made; the message must name
    // where the program should have gone.
    void anUnwritableSystemFolderFailsAndSaysWhatToDo()
    {
        // Tests may run as root, for whom no mode is unwritable: a plain file where a folder must be is.
        Write(top_ / "system", "not a folder");
        // The install fails here even as root, because the folder cannot be made over a file.
        const Outcome outcome = Press(&TForm1::ButtonInst);
        QCOMPARE(outcome.Status, 1);
        QVERIFY(outcome.Message.startsWith(QString::fromUtf8("Mironeaのインストールに失敗しました。")));
        QVERIFY2(outcome.Message.contains(QString::fromStdString((system_ / "Mironea.scr").string())),
            qPrintable(outcome.Message));
    }

    // Cancel closes with status 0, shows no message box and creates nothing in the system folder
    // or the home.
    void cancelCopiesNothingAndMakesNoFolder()
    {
        const Outcome outcome = Press(&TForm1::ButtonCancel);
        QVERIFY(outcome.Closed);
        QCOMPARE(outcome.Status, 0);
        // No box was found by the timer, so the message stayed empty.
        QVERIFY(outcome.Message.isEmpty());
        QVERIFY(!fs::exists(top_ / "system"));
        QVERIFY(fs::is_empty(home_));
    }

    // Documents, Kuorte and MironeaData are all made when none of them exists.
    void aMissingUserDataFolderIsCreatedWhole()
    {
        QVERIFY(!fs::exists(home_ / "Documents"));
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        QVERIFY(fs::is_regular_file(home_ / "Documents/Kuorte/MironeaData/追加する言葉.txt"));
    }

    // The documents folder comes from ~/.config/user-dirs.dirs, found under HOME because init
    // cleared XDG_CONFIG_HOME.
    void theUserDataFolderFollowsTheUsersDocumentsFolder()
    {
        // "$HOME" in the value stands for the scratch home, so the data folder is expected under
        // home_/書類.
        Write(home_ / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/書類\"\n");
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        QVERIFY(fs::is_regular_file(home_ / "書類/Kuorte/MironeaData/追加する言葉.txt"));
    }

    // The form exists before the variable changes, so the folder must be read at the press.
    void theSystemFolderIsAskedAtInstallTime()
    {
        TForm1 form(dist_.string() + "/");
        const fs::path later = top_ / "elsewhere";
        // From here on only the later folder may receive files.
        qputenv("MIRONEA_SYSTEM_DIR", later.c_str());
        QCOMPARE(PressOn(form, &TForm1::ButtonInst).Status, 0);
        QVERIFY(fs::exists(later / "Mironea.scr"));
        QVERIFY(!fs::exists(system_));
    }

    // Installs with the distribution folder as the system folder.
    void installingOntoItselfLeavesEveryFileWhole()
    {
        // Every copy then reads and writes the same file, which must come out whole.
        qputenv("MIRONEA_SYSTEM_DIR", dist_.c_str());
        fs::create_directories(UserData());
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        QCOMPARE(Read(dist_ / "Mironea.scr"), ContentOf("Mironea.scr"));
        QCOMPARE(Read(dist_ / "MironeaData/Haikei.jpg"), ContentOf("MironeaData/Haikei.jpg"));
    }

    // Under sudo the user's folder and seed belong to the user, and a link the user placed there
    // cannot send root's write elsewhere.
    void underSudoTheUsersFilesBelongToTheUser()
    {
        // Changing owners and switching users need root, so the slot is skipped otherwise.
        if (::geteuid() != 0)
            QSKIP("needs root");
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        // Group and others may pass through top_ so that nobody can reach the home below it.
        fs::permissions(top_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        // The home belongs to nobody, as a real user's home belongs to that user.
        QCOMPARE(::chown(home_.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        // The user Install acts for: nobody's uid, gid and home.
        const mironea::installer::InvokingUser user{nobody->pw_uid, nobody->pw_gid, home_.string()};
        const fs::path userData = mironea::folders::UserDataFolderIn(home_.string());

        // Install is called directly with the distribution, system folder, data folder and user;
        // an empty list means no failures.
        const auto failures = mironea::installer::Install({dist_, system_, userData, user});
        QVERIFY(failures.empty());
        // Every folder made in the home, and the words file, must be owned by nobody.
        for (const fs::path& made :
            {home_ / "Documents", home_ / "Documents/Kuorte", userData, userData / "追加する言葉.txt"}) {
            struct stat info { };
            QCOMPARE(::stat(made.c_str(), &info), 0);
            QCOMPARE(info.st_uid, nobody->pw_uid);
        }
        struct stat program { };
        // The system program stays owned by root.
        QCOMPARE(::stat((system_ / "Mironea.scr").c_str(), &program), 0);
        QCOMPARE(program.st_uid, uid_t(0));
        // The effective uid must be root again when Install returns.
        QCOMPARE(::geteuid(), uid_t(0)); // root again afterwards

        // Open to root's group too: root's groups are not the user's.
        const fs::path guarded = top_ / "root-only";
        // A folder owned by root with mode 0770, closed to nobody.
        fs::create_directory(guarded);
        QCOMPARE(::chown(guarded.c_str(), 0, 0), 0);
        fs::permissions(guarded, fs::perms::owner_all | fs::perms::group_all);
        fs::remove_all(userData);
        // The data folder is replaced by a link into the root-only folder.
        fs::create_directory_symlink(guarded, userData);
        const auto redirected = mironea::installer::Install({dist_, system_, userData, user});
        // Exactly one failure is expected from the redirected data folder.
        QCOMPARE(redirected.size(), std::size_t(1));
        // Had the write gone through as root, the guarded folder would now hold the words file.
        QVERIFY(fs::is_empty(guarded));
    }

private:
    fs::path UserData() const { return home_ / "Documents/Kuorte/MironeaData"; }

    // A new form per press, given the distribution folder with a trailing slash.
    Outcome Press(QPushButton* TForm1::*button)
    {
        TForm1 form(dist_.string() + "/");
        return PressOn(form, button);
    }

    // Clicks the button as a user would and answers the message box that follows.
    static Outcome PressOn(TForm1& form, QPushButton* TForm1::*button)
    {
        // The click blocks while the message box runs its own event loop; the timer started before
        // it fires inside that loop and answers the box.
        form.show();
        Outcome outcome;
        QTimer answer;
        // Every 10 ms until the form returns, checking whether a modal box is up.
        answer.setInterval(10);
        // If no message box ever opens, Message stays empty.
        QObject::connect(&answer, &QTimer::timeout, [&outcome] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                outcome.Message = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start();
        // The slot behind the button runs to its end, box included, before this returns.
        QTest::mouseClick(form.*button, Qt::LeftButton);
        // Read after the slot ends, when the install or cancel has finished.
        outcome.Status = form.ExitStatus();
        outcome.Closed = !form.isVisible();
        return outcome;
    }

    // Walks every entry below the folder, recursively; any name starting with a dot counts as
    // temporary.
    static bool NoTemporaryFilesUnder(const fs::path& folder)
    {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().filename().string().starts_with('.'))
                return false;
        return true;
    }

    // Owns the temporary tree; the paths below all lie inside it.
    std::unique_ptr<QTemporaryDir> root_;
    fs::path top_;
    fs::path dist_;
    fs::path home_;
    fs::path system_;
};

QTEST_MAIN(SetupTest)
#include "SetupTest.moc"
