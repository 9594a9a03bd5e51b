// Choosing the background music: a file, a folder and its check, and the folder's shortened text.
#include "DialogFixture.h"

#include <QLabel>
#include <QPushButton>

#include <unistd.h>

#include <fstream>
#include <string>

using namespace mironea::settings;
using namespace mironea::settings::test;

namespace {

// A folder inside /dev (where /dev/shm lets anyone write) that holds a music file; gone with the test.
class MusicInDev {
public:
    // Names the folder after the process id, so two test processes running at once each get their
    // own folder under /dev/shm.
    MusicInDev()
        : path_("/dev/shm/mironea-dialog-music-" + std::to_string(getpid()))
    {
        // The error_code overload reports failure instead of throwing; made_ stays false when the
        // folder cannot be created or already exists, and then no music file is written inside it.
        std::error_code error;
        made_ = fs::create_directory(path_, error);
        if (made_)
            std::ofstream(path_ / "in-dev.mp3") << "x";
    }
    ~MusicInDev()
    {
        // Errors are dropped, so a folder that is already gone, or was never made, cannot make the
        // destructor throw.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    bool Made() const { return made_; }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    bool made_ = false;
};

} // namespace

class SetteiFormMusicTest : public QObject {
    Q_OBJECT

private slots:
    void ShortFoldaTextKeepsWholeCharacters_data();
    void ShortFoldaTextKeepsWholeCharacters();
    void MusicFolderCheck_data();
    void MusicFolderCheck();
    void MusicFileChoice();
    void PathsThatCannotBeStoredAreRefused();
};

// Texts of 30 characters or fewer stay whole; longer ones keep the first 5 and the last 22
// characters around three dots. "/home" + "..." + "apanese/Rain/Collected" gives 30. The third row
// is 31 code points but 38 UTF-16 units, so the count is in code points and no surrogate pair is
// cut: 5 + 3 + 17 m + 5 = 30.
void SetteiFormMusicTest::ShortFoldaTextKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("30 characters stay") << QString(30, 'a') << QString(30, 'a');
    QTest::newRow("40 characters") << "/home/user/Music/Japanese/Rain/Collected"
                                   << "/home...apanese/Rain/Collected";
    QTest::newRow("characters beyond 16 bits count once") << "/𠮷𠮷𠮷/" + QString(21, 'm') + "/𠮷𠮷𠮷𠮷"
                                                          << "/𠮷𠮷𠮷/..." + QString(17, 'm') + "/𠮷𠮷𠮷𠮷";
}

void SetteiFormMusicTest::ShortFoldaTextKeepsWholeCharacters()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(TMRNSetteiForm::ShortFoldaText(path), shown);
}

// Each row names a folder in the tree built below, and passes says whether the form accepts it. A
// name that only contains .mp3 does not count as music. A link back to a parent must end the
// search. An unreadable subfolder is skipped while its siblings are searched. A link into /dev is
// not followed, even though the folder behind it holds an .mp3.
void SetteiFormMusicTest::MusicFolderCheck_data()
{
    QTest::addColumn<QString>("choice"); // the folder chosen, inside the scratch tree
    QTest::addColumn<bool>("earlierFolder"); // a folder was chosen before
    QTest::addColumn<bool>("passes");
    QTest::newRow("two levels down, in capitals") << "tree" << false << true;
    QTest::newRow("no music: back to no music") << "plain" << false << false;
    QTest::newRow("no music: the earlier folder stays") << "plain" << true << false;
    QTest::newRow("a link back to its parent ends") << "loop" << false << false;
    QTest::newRow("an unreadable folder is passed over") << "locked" << false << true;
    QTest::newRow("a link into /dev is not entered") << "kernel" << false << false;
}

void SetteiFormMusicTest::MusicFolderCheck()
{
    QFETCH(QString, choice);
    QFETCH(bool, earlierFolder);
    QFETCH(bool, passes);
    Dialog d;
    const fs::path root = d.scratch.Path();
    MusicInDev inDev;
    if (choice == "kernel" && !inDev.Made())
        QSKIP("/dev/shm cannot be written here");
    fs::create_directories(root / "tree/a/b");
    std::ofstream(root / "tree/notes.txt") << "x";
    std::ofstream(root / "tree/a/b/SONG.MP3") << "x";
    fs::create_directories(root / "plain/a");
    std::ofstream(root / "plain/a/song.mp3.txt") << "x";
    fs::create_directories(root / "loop/inner");
    // The link target ".." is relative to loop/inner, so it leads back to loop itself.
    fs::create_directory_symlink("..", root / "loop/inner/up");
    fs::create_directories(root / "locked/shut");
    fs::create_directories(root / "locked/open/deeper");
    std::ofstream(root / "locked/open/deeper/tune.mid") << "x";
    fs::permissions(root / "locked/shut", fs::perms::none);
    fs::create_directories(root / "kernel");
    fs::create_directory_symlink(inDev.Path(), root / "kernel/devices");
    fs::create_directories(root / "earlier");
    std::ofstream(root / "earlier/old.mid") << "x";
    if (earlierFolder)
        d.WriteUserFile("Settei.ini", "[BGM]\nMode=2\nMusicFolda=" + (root / "earlier").string() + "\n");

    TMRNSetteiForm& form = d.Open();
    bool coveredWhileChoosing = false;
    // The hook runs while the folder is being chosen and records whether LblKakuninchu was shown
    // then; it must be hidden again afterwards.
    d.services.whileChoosingFolder = [&] { coveredWhileChoosing = Shown(form.LblKakuninchu); };
    d.services.musicFolder = QString::fromStdString((root / choice.toStdString()).string());
    // A stored folder makes the form open with item 2 already checked, so the folder is chosen
    // through BtnMusicFolda instead.
    if (earlierFolder)
        d.Click(form.BtnMusicFolda);
    else
        d.Select(form.BGMItems, 2);
    // Permissions come back right after the choice, so only the folder check meets the unreadable
    // folder.
    fs::permissions(root / "locked/shut", fs::perms::owner_all);

    QVERIFY(coveredWhileChoosing);
    QVERIFY(!Shown(form.LblKakuninchu));
    QCOMPARE(d.services.folderDialogs, 1);
    // The folder the form should end with is the choice if accepted, else the earlier one, else
    // none. For "plain" with an earlier folder, kept is root/earlier and item 2 stays checked.
    // With none, the label shows ShortFoldaText of an empty path and item 0 is checked.
    const fs::path kept = passes ? root / choice.toStdString() : earlierFolder ? root / "earlier" : fs::path();
    QCOMPARE(form.LblMusicFolda->text(), TMRNSetteiForm::ShortFoldaText(QString::fromStdString(kept.string())));
    QCOMPARE(form.BGMItems->checkedId(), kept.empty() ? 0 : 2);
    QCOMPARE(Shown(form.BtnMusicFolda), !kept.empty());
    // A refused folder gives exactly this one message, with \r between its two sentences.
    QCOMPARE(d.services.messages,
        passes ? QStringList()
               : QStringList{"指定されたフォルダには音楽ファイルがありません。\r別のフォルダを指定してください。"});
}

void SetteiFormMusicTest::MusicFileChoice()
{
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    // With no file stored and musicFile unset, the one file dialog comes back empty. Item 1 stays
    // checked without its change button, and OK stores Mode=1 with an empty MusicName.
    d.Select(form.BGMItems, 1); // no file yet: the file dialog opens at once, and is cancelled
    QCOMPARE(d.services.fileDialogs, 1);
    QCOMPARE(form.BGMItems->checkedId(), 1);
    QVERIFY(!Shown(form.BtnMusicName));
    d.Click(form.BtnOK);
    QVERIFY(d.ReadUserFile("Settei.ini").find("[BGM]\nMode=1\nMusicName=\n") != std::string::npos);

    Dialog chosen;
    const fs::path song = chosen.scratch.Write("夜の雨.Mid", "x");
    chosen.services.musicFile = QString::fromStdString(song.string());
    TMRNSetteiForm& again = chosen.Open();
    chosen.Select(again.BGMItems, 1);
    // Only the file name is shown, with the case of its extension kept.
    QCOMPARE(again.LblMusicName->text(), QString("夜の雨.Mid"));
    QVERIFY(Shown(again.BtnMusicName));
    chosen.Select(again.BGMItems, 0);
    QVERIFY(!Shown(again.BtnMusicName));
    QCOMPARE(again.LblMusicName->text(), QString("夜の雨.Mid")); // the labels always show the choices
    chosen.Select(again.BGMItems, 1);
    QCOMPARE(chosen.services.fileDialogs, 1); // a file is chosen: only the change button comes back
}

// A file name holding a newline cannot be written as a single ini line. The change is refused with
// one message, and both the label and the saved MusicName keep good.mp3.
void SetteiFormMusicTest::PathsThatCannotBeStoredAreRefused()
{
    Dialog d;
    const fs::path good = d.scratch.Write("good.mp3", "x");
    const fs::path broken = d.scratch.Write("two\nlines.mp3", "x");
    d.services.musicFile = QString::fromStdString(good.string());
    TMRNSetteiForm& form = d.Open();
    d.Select(form.BGMItems, 1);
    d.services.musicFile = QString::fromStdString(broken.string());
    d.Click(form.BtnMusicName);
    QCOMPARE(d.services.messages.size(), 1);
    QCOMPARE(form.LblMusicName->text(), QString("good.mp3"));
    d.Click(form.BtnOK);
    QVERIFY(d.ReadUserFile("Settei.ini").find("MusicName=" + good.string() + "\n") != std::string::npos);
}

QTEST_MAIN(SetteiFormMusicTest)
#include "SetteiFormMusicTest.moc"
