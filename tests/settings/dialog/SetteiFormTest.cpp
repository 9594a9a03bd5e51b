// The settings dialog driven through its real widgets: loading, saving, music, font, password.
#include "FakeServices.h"

#include "screensaver/settings/dialog/FontPicker.h"
#include "screensaver/settings/dialog/ProjectAddress.h"
#include "screensaver/settings/dialog/QtDialogServices.h"
#include "screensaver/settings/dialog/SetteiForm.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchFolder.h"

#include "platform/gfx/FontFaces.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;
using namespace mironea::settings;

namespace {

// The exact bytes that OK writes when no settings file existed, compared byte for byte, so the key
// order, the LF line endings and the empty values all matter; the defaults it holds are speed 3,
// KaitoMode 2, TuikaYusen 0, BGM mode 0 and no password.
const std::string DefaultIni = "[Speed]\nValue=3\n[KaitoMode]\nValue=2\n[TuikaYusen]\nValue=0\n[Font]\nName=ＭＳ 明朝\n"
                               "[BGM]\nMode=0\nMusicName=\nMusicFolda=\n[PassWord]\nUse=0\n";

// A program folder and a user data folder of their own, and the dialog over them.
struct Dialog {
    mironea::test::ScratchFolder scratch;
    // The constructor creates program/MironeaData, and the help button looks for ReadMe.txt there.
    fs::path program = scratch / "program";
    // Nothing creates this folder up front: WriteUserFile makes it on demand, and tests that need
    // it absent remove the whole Documents tree.
    fs::path user = scratch / "Documents/Kuorte/MironeaData";
    // The fake records the file and folder dialogs it was asked for, the messages shown and the
    // paths opened, and it answers with musicFile, musicFolder, font and openStarts as each test
    // presets them.
    FakeServices services;
    // Held by pointer so that the form is built only in Open, after a test has laid out its files.
    std::unique_ptr<TMRNSetteiForm> form;

    Dialog() { fs::create_directories(program / "MironeaData"); }

    void WriteUserFile(const std::string& name, const std::string& bytes)
    {
        fs::create_directories(user);
        // The scratch folder's Write and Read take paths relative to its root, hence the
        // conversion from the absolute user path.
        scratch.Write(fs::relative(user / name, scratch.Path()).string(), bytes);
    }
    std::string ReadUserFile(const std::string& name) const
    {
        return scratch.Read(fs::relative(user / name, scratch.Path()).string());
    }
    TMRNSetteiForm& Open()
    {
        // The form's state is checked straight after this call with nothing else in between, so
        // every settings file a test needs must be written before Open.
        form = std::make_unique<TMRNSetteiForm>(services, DialogFolders{program, user});
        // Shown, so that isVisible checks, key focus and key events behave as they do for a user.
        form->show();
        return *form;
    }
    // A real mouse click, so the button emits the same clicked and toggled signals that a user's
    // click would.
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Looks the radio up by its group id (0 to 2 in these tests) and clicks it, which runs the
    // form's own reaction to the choice.
    void Select(QButtonGroup* items, int value) { Click(items->button(value)); }
};

bool Shown(const QWidget* widget)
{
    // isHidden reflects only the widget's own show/hide state, whereas isVisible would also turn
    // false whenever a parent is hidden.
    return !widget->isHidden();
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class SetteiFormTest : public QObject {
    Q_OBJECT

private slots:
    void WithoutSettingsFileShowsDefaultsAndOkWritesTheDefaultFiles();
    void LoadingClampsAndDropsWhatIsGone_data();
    void LoadingClampsAndDropsWhatIsGone();
    void ShortFoldaTextKeepsWholeCharacters_data();
    void ShortFoldaTextKeepsWholeCharacters();
    void MusicFolderCheck_data();
    void MusicFolderCheck();
    void MusicFileChoice();
    void PathsThatCannotBeStoredAreRefused();
    void CancelLeavesBothFilesByteForByte();
    void FontChoiceIsStored();
    void SavingFailureKeepsTheDialogOpen();
    void PasswordStates_data();
    void PasswordStates();
    void RegistrationIsWrittenAtOnceAndSurvivesCancel();
    void FailedRegistrationKeepsTheTypedPassword();
    void AddedWordsFile();
    void HelpAndLink();
    void KeyboardNeverPressesOkByItself();
    void MessageBoxIsPlainWithOneButton();
    void FontPickerOffersJapaneseFacesOnly();
};

void SetteiFormTest::WithoutSettingsFileShowsDefaultsAndOkWritesTheDefaultFiles()
{
    Dialog d;
    // Removing Documents takes away the user data folder, so neither settings file exists and the
    // form must fall back to its defaults.
    fs::remove_all(d.scratch / "Documents");
    TMRNSetteiForm& form = d.Open();
    QCOMPARE(form.windowTitle(), QString("Mironeaの設定"));
    QCOMPARE(form.size(), QSize(481, 384));
    QCOMPARE(form.TrackBarSpeed->value(), 3);
    QCOMPARE(form.KaitoModeItems->checkedButton()->text(), QString("両方"));
    QVERIFY(!form.CheckBoxYusen->isChecked());
    QCOMPARE(form.LblFontName->text(), QString("設定書体:ＭＳ 明朝"));
    QCOMPARE(form.BGMItems->checkedButton()->text(), QString("使わない"));
    QVERIFY(!form.CheckBoxPassWord->isChecked());
    // With BGM mode 0 and the password box unticked, the password edit and both music change
    // buttons start hidden.
    QVERIFY(!Shown(form.EditPassWord) && !Shown(form.BtnMusicName) && !Shown(form.BtnMusicFolda));

    d.Click(form.BtnOK);
    // OK accepts the dialog and also creates the missing user folder, since both files are then
    // read from it.
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(d.ReadUserFile("Settei.ini"), DefaultIni);
    // Font.dat is written alongside the ini file, as the single byte shown here.
    QCOMPARE(d.ReadUserFile("Font.dat"), std::string("\x01"));
}

void SetteiFormTest::LoadingClampsAndDropsWhatIsGone_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("kaitoMode");
    QTest::addColumn<int>("bgm");
    QTest::addColumn<QString>("musicLabel");
    QTest::addColumn<QString>("storedAfterOk"); // the BGM lines OK then writes, split by "|"

    // Worked through: speed 1 rises to 2 and 9 drops to 5; KaitoMode -5 leaves no radio checked
    // (checkedId -1) while 7 becomes 2; BGM -3 leaves none checked and is written back as Mode=-1,
    // while 8 falls to 0.
    QTest::newRow("below the ranges") << "[Speed]\nValue=1\n[KaitoMode]\nvalue=-5\n[BGM]\nMode=-3\n"
                                      << 2 << -1 << -1 << ""
                                      << "Mode=-1|MusicName=|MusicFolda=";
    // The KaitoMode key is written as "value" in lower case here, and the read still changes the
    // result from the default, so the key is matched without regard to case.
    QTest::newRow("above the ranges, lower-case key") << "[Speed]\nValue=9\n[KaitoMode]\nvalue=7\n[BGM]\nMode=8\n"
                                                      << 5 << 2 << 0 << ""
                                                      << "Mode=0|MusicName=|MusicFolda=";
    // A mode-1 file that no longer exists drops the form back to mode 0 and empties MusicName on
    // save.
    QTest::newRow("mode 1 whose file is gone") << "[BGM]\nMode=1\nMusicName=/nowhere/rain.mp3\n"
                                               << 3 << 2 << 0 << ""
                                               << "Mode=0|MusicName=|MusicFolda=";
    // "@" stands for the scratch root, where the test creates 雨.MP3; the label shows the file name
    // only.
    QTest::newRow("mode 1 with its file") << "[BGM]\nMode=1\nMusicName=@/雨.MP3\n"
                                          << 3 << 2 << 1 << "雨.MP3"
                                          << "Mode=1|MusicName=@/雨.MP3|MusicFolda=";
    QTest::newRow("mode 2 with its folder") << "[BGM]\nMode=2\nMusicFolda=@\n"
                                            << 3 << 2 << 2 << ""
                                            << "Mode=2|MusicName=|MusicFolda=@";
}

void SetteiFormTest::LoadingClampsAndDropsWhatIsGone()
{
    QFETCH(QString, ini);
    QFETCH(int, speed);
    QFETCH(int, kaitoMode);
    QFETCH(int, bgm);
    QFETCH(QString, musicLabel);
    QFETCH(QString, storedAfterOk);
    Dialog d;
    // The scratch root as a QString, put in place of every "@" in the rows.
    const QString here = QString::fromStdString(d.scratch.Path().string());
    // This is the file named by the mode-1 row, and the only music file in the scratch root that
    // the mode-2 row points at.
    std::ofstream(d.scratch / "雨.MP3") << "x";
    // QString::replace changes ini in place before it is converted and written.
    d.WriteUserFile("Settei.ini", ini.replace("@", here).toStdString());
    TMRNSetteiForm& form = d.Open();
    QCOMPARE(form.TrackBarSpeed->value(), speed);
    QCOMPARE(form.KaitoModeItems->checkedId(), kaitoMode);
    QCOMPARE(form.BGMItems->checkedId(), bgm);
    QCOMPARE(form.LblMusicName->text(), musicLabel);
    // Each change button appears only while its own mode is the selected one.
    QCOMPARE(Shown(form.BtnMusicName), bgm == 1);
    QCOMPARE(Shown(form.BtnMusicFolda), bgm == 2);
    QCOMPARE(d.services.fileDialogs + d.services.folderDialogs, 0); // loading never asks
    if (bgm == 2)
        QCOMPARE(form.LblMusicFolda->text(), TMRNSetteiForm::ShortFoldaText(here));
    d.Click(form.BtnOK);
    // The leading "\n" lets even the first line be found as "\n" + line + "\n", so each expected
    // line must match a whole line; "MusicName=" alone could otherwise match inside
    // "MusicName=/x".
    const std::string written = "\n" + d.ReadUserFile("Settei.ini");
    for (const QString& line : storedAfterOk.replace("@", here).split('|'))
        QVERIFY2(written.find("\n" + line.toStdString() + "\n") != std::string::npos, qPrintable(line));
}

void SetteiFormTest::ShortFoldaTextKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    // Exactly 30 characters fit, so the text comes back unchanged.
    QTest::newRow("30 characters stay") << QString(30, 'a') << QString(30, 'a');
    // 40 characters become 5 from the front, "...", and the last 22: "/home" + "..." +
    // "apanese/Rain/Collected", 30 in all.
    QTest::newRow("40 characters") << "/home/user/Music/Japanese/Rain/Collected"
                                   << "/home...apanese/Rain/Collected";
    // The path is 31 code points but 38 UTF-16 units; counting code points, it keeps 5 at the
    // front and 22 at the end (17 m's plus "/𠮷𠮷𠮷𠮷"), so no surrogate pair is ever cut.
    QTest::newRow("characters beyond 16 bits count once") << "/𠮷𠮷𠮷/" + QString(21, 'm') + "/𠮷𠮷𠮷𠮷"
                                                          << "/𠮷𠮷𠮷/..." + QString(17, 'm') + "/𠮷𠮷𠮷𠮷";
}

void SetteiFormTest::ShortFoldaTextKeepsWholeCharacters()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(TMRNSetteiForm::ShortFoldaText(path), shown);
}

void SetteiFormTest::MusicFolderCheck_data()
{
    QTest::addColumn<QString>("choice"); // the folder chosen, inside the scratch tree
    QTest::addColumn<bool>("earlierFolder"); // a folder was chosen before
    QTest::addColumn<bool>("passes");
    // tree holds only notes.txt at its top level, and SONG.MP3 sits two folders down, so the
    // search must go deep and accept an upper-case extension.
    QTest::newRow("two levels down, in capitals") << "tree" << false << true;
    // song.mp3.txt ends in .txt, so it does not count as music.
    QTest::newRow("no music: back to no music") << "plain" << false << false;
    QTest::newRow("no music: the earlier folder stays") << "plain" << true << false;
    // loop/inner/up points back at loop, so the test ending at all shows that the search stops
    // rather than following the link forever.
    QTest::newRow("a link back to its parent ends") << "loop" << false << false;
    // locked/shut cannot be read, but locked/open/deeper/tune.mid is still found, so an unreadable
    // folder is skipped rather than ending the search.
    QTest::newRow("an unreadable folder is passed over") << "locked" << false << true;
}

void SetteiFormTest::MusicFolderCheck()
{
    QFETCH(QString, choice);
    QFETCH(bool, earlierFolder);
    QFETCH(bool, passes);
    Dialog d;
    const fs::path root = d.scratch.Path();
    fs::create_directories(root / "tree/a/b");
    std::ofstream(root / "tree/notes.txt") << "x";
    std::ofstream(root / "tree/a/b/SONG.MP3") << "x";
    fs::create_directories(root / "plain/a");
    std::ofstream(root / "plain/a/song.mp3.txt") << "x";
    fs::create_directories(root / "loop/inner");
    fs::create_directory_symlink("..", root / "loop/inner/up");
    fs::create_directories(root / "locked/shut");
    fs::create_directories(root / "locked/open/deeper");
    std::ofstream(root / "locked/open/deeper/tune.mid") << "x";
    // Taken away only for the choice and given back straight after it, before any check can end
    // the test early and leave the folder unreadable.
    fs::permissions(root / "locked/shut", fs::perms::none);
    fs::create_directories(root / "earlier");
    std::ofstream(root / "earlier/old.mid") << "x";
    if (earlierFolder)
        d.WriteUserFile("Settei.ini", "[BGM]\nMode=2\nMusicFolda=" + (root / "earlier").string() + "\n");

    TMRNSetteiForm& form = d.Open();
    bool coveredWhileChoosing = false;
    // Runs while the fake folder dialog is up and records whether the checking label covers the
    // form at that moment.
    d.services.whileChoosingFolder = [&] { coveredWhileChoosing = Shown(form.LblKakuninchu); };
    d.services.musicFolder = QString::fromStdString((root / choice.toStdString()).string());
    // With an earlier folder, mode 2 is already selected and the change button opens the dialog;
    // without one, selecting mode 2 opens it at once; either way it is opened exactly once.
    if (earlierFolder)
        d.Click(form.BtnMusicFolda);
    else
        d.Select(form.BGMItems, 2);
    fs::permissions(root / "locked/shut", fs::perms::owner_all);

    QVERIFY(coveredWhileChoosing);
    QVERIFY(!Shown(form.LblKakuninchu));
    QCOMPARE(d.services.folderDialogs, 1);
    // The label should show the chosen folder if it passed, else the earlier folder if there was
    // one, else nothing.
    const fs::path kept = passes ? root / choice.toStdString() : earlierFolder ? root / "earlier" : fs::path();
    QCOMPARE(form.LblMusicFolda->text(), TMRNSetteiForm::ShortFoldaText(QString::fromStdString(kept.string())));
    // With no folder left, the form goes back to mode 0 and hides the change button.
    QCOMPARE(form.BGMItems->checkedId(), kept.empty() ? 0 : 2);
    QCOMPARE(Shown(form.BtnMusicFolda), !kept.empty());
    // A failed check shows exactly one message; "\r" is the line break, which ShowPlainMessage
    // turns into "\n".
    QCOMPARE(d.services.messages,
        passes ? QStringList()
               : QStringList{"指定されたフォルダには音楽ファイルがありません。\r別のフォルダを指定してください。"});
}

void SetteiFormTest::MusicFileChoice()
{
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    d.Select(form.BGMItems, 1); // no file yet: the file dialog opens at once, and is cancelled
    QCOMPARE(d.services.fileDialogs, 1);
    // The cancelled file dialog leaves mode 1 selected but with no file, so the change button
    // stays hidden and OK stores an empty MusicName.
    QCOMPARE(form.BGMItems->checkedId(), 1);
    QVERIFY(!Shown(form.BtnMusicName));
    d.Click(form.BtnOK);
    QVERIFY(d.ReadUserFile("Settei.ini").find("[BGM]\nMode=1\nMusicName=\n") != std::string::npos);

    Dialog chosen;
    // The mixed-case .Mid extension is accepted as a music file.
    const fs::path song = chosen.scratch.Write("夜の雨.Mid", "x");
    chosen.services.musicFile = QString::fromStdString(song.string());
    TMRNSetteiForm& again = chosen.Open();
    chosen.Select(again.BGMItems, 1);
    QCOMPARE(again.LblMusicName->text(), QString("夜の雨.Mid"));
    QVERIFY(Shown(again.BtnMusicName));
    // Leaving mode 1 hides its button but keeps the chosen file, so the label still names it.
    chosen.Select(again.BGMItems, 0);
    QVERIFY(!Shown(again.BtnMusicName));
    QCOMPARE(again.LblMusicName->text(), QString("夜の雨.Mid")); // the labels always show the choices
    chosen.Select(again.BGMItems, 1);
    QCOMPARE(chosen.services.fileDialogs, 1); // a file is chosen: only the change button comes back
}

void SetteiFormTest::PathsThatCannotBeStoredAreRefused()
{
    Dialog d;
    const fs::path good = d.scratch.Write("good.mp3", "x");
    // A newline in the file name cannot sit on a single ini line.
    const fs::path broken = d.scratch.Write("two\nlines.mp3", "x");
    d.services.musicFile = QString::fromStdString(good.string());
    TMRNSetteiForm& form = d.Open();
    d.Select(form.BGMItems, 1);
    d.services.musicFile = QString::fromStdString(broken.string());
    d.Click(form.BtnMusicName);
    // The refused path produces one message, and the earlier choice is kept in both the label and
    // the saved file.
    QCOMPARE(d.services.messages.size(), 1);
    QCOMPARE(form.LblMusicName->text(), QString("good.mp3"));
    d.Click(form.BtnOK);
    QVERIFY(d.ReadUserFile("Settei.ini").find("MusicName=" + good.string() + "\n") != std::string::npos);
}

void SetteiFormTest::CancelLeavesBothFilesByteForByte()
{
    Dialog d;
    // CRLF line endings and a comment line, which any rewrite of the file would be unlikely to
    // reproduce byte for byte.
    const std::string ini = "[Speed]\r\nValue=4\r\n[Font]\r\nName=IPAGothic\r\n; kept as written\r\n";
    d.WriteUserFile("Settei.ini", ini);
    d.WriteUserFile("Font.dat", "\x02");
    const fs::path song = d.scratch.Write("a.mp3", "x");
    d.services.musicFile = QString::fromStdString(song.string());
    // Preset so that clicking the font button really changes the font before Cancel.
    d.services.font = ChosenFont{"IPAPMincho", 1};
    TMRNSetteiForm& form = d.Open();
    d.Select(form.BGMItems, 1);
    d.Click(form.BtnFont);
    // Three changes (music file, font, speed) are made, and Cancel must write none of them.
    form.TrackBarSpeed->setValue(2);
    d.Click(form.BtnCancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(d.ReadUserFile("Settei.ini"), ini);
    QCOMPARE(d.ReadUserFile("Font.dat"), std::string("\x02"));
}

void SetteiFormTest::FontChoiceIsStored()
{
    Dialog d;
    // The fake font dialog returns this face with style 0.
    d.services.font = ChosenFont{"IPAPGothic", 0};
    TMRNSetteiForm& form = d.Open();
    d.Click(form.BtnFont);
    QCOMPARE(form.LblFontName->text(), QString("設定書体:IPAPGothic"));
    // The label is not bold after the choice.
    QVERIFY(!form.LblFontName->font().bold());
    d.Click(form.BtnOK);
    QVERIFY(d.ReadUserFile("Settei.ini").find("[Font]\nName=IPAPGothic\n") != std::string::npos);
    // With style 0 chosen, Font.dat holds a single zero byte.
    QCOMPARE(d.ReadUserFile("Font.dat"), std::string(1, '\0'));
}

void SetteiFormTest::SavingFailureKeepsTheDialogOpen()
{
    Dialog d;
    const std::string ini = "[Speed]\nValue=4\n";
    d.WriteUserFile("Settei.ini", ini);
    TMRNSetteiForm& form = d.Open();
    form.TrackBarSpeed->setValue(5);
    {
        // Inside this block the save fails; the dialog must report it, stay open and leave the
        // earlier file as it was.
        mironea::test::FileSizeLimit limit(4);
        d.Click(form.BtnOK);
    }
    QCOMPARE(d.services.messages.size(), 1);
    // The message starts with its first line and then "\r", and further text follows.
    QVERIFY(d.services.messages[0].startsWith("設定を保存できませんでした。\r"));
    QVERIFY(form.isVisible());
    QCOMPARE(d.ReadUserFile("Settei.ini"), ini);
    d.Click(form.BtnOK); // once the disk takes it, the same OK saves
    QVERIFY(!form.isVisible());
    QVERIFY(d.ReadUserFile("Settei.ini").find("Value=5") != std::string::npos);
}

void SetteiFormTest::PasswordStates_data()
{
    QTest::addColumn<QString>("ini");
    // Steps are separated by spaces: "_" in a type: step stands for a space, and set: puts text in
    // without key presses.
    QTest::addColumn<QString>("steps"); // tick, untick, clear, bs, register, type:TEXT, set:TEXT
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("registerEnabled");
    QTest::addColumn<bool>("okEnabled");

    const QString none = "";
    // A registered 4-character password as the form reads it; of these keys, only ChrCount shows
    // in the checks.
    const QString four = "[PassWord]\nChrCount=4\nSalt=00\nHash=00\n";
    // A star is not an allowed character, so registering stays disabled; with the box ticked and
    // nothing registered, OK is disabled too.
    QTest::newRow("three letters and a star") << none << "tick type:abc*" << true << "abc*" << false << false;
    // Backspace removes the star, and the three letters that remain can be registered; OK still
    // waits for a registration.
    QTest::newRow("the star deleted") << none << "tick type:abc* bs" << true << "abc" << true << false;
    QTest::newRow("a space") << none << "tick type:a_b" << true << "a b" << false << false;
    // Full-width letters and half-width katakana are refused, just as the space is.
    QTest::newRow("full width") << none << "tick set:ａｂ" << true << "ａｂ" << false << false;
    QTest::newRow("half-width katakana") << none << "tick set:ｱｲ" << true << "ｱｲ" << false << false;
    // After registering, the edit shows one star per character (four here), registering turns off
    // again and OK comes back.
    QTest::newRow("registered: OK comes back") << none << "tick type:Ab3! register" << true << "****" << false << true;
    QTest::newRow("untick enables OK") << none << "tick untick" << false << "" << false << true;
    QTest::newRow("stored 4 and Use") << four + "Use=1\n"
                                      << "" << true << "****" << false << true;
    // Use=1 with no password stored ticks the box but keeps OK disabled until a password is
    // registered.
    QTest::newRow("Use without a password") << "[PassWord]\nUse=1\n"
                                            << "" << true << "" << false << false;
    QTest::newRow("stored 4, ticked later") << four << "tick" << true << "****" << false << true;
    // Typing over a registered password allows registering again, but OK stays enabled because a
    // password is already registered.
    QTest::newRow("typing over a registered one") << four << "tick clear type:xy" << true << "xy" << true << true;
    QTest::newRow("typed, unticked, ticked: the registered row")
        << four << "tick clear type:xy untick tick" << true << "****" << false << true;
    QTest::newRow("typed, unticked, ticked, none registered")
        << none << "tick type:xy untick tick" << true << "" << false << false;
}

void SetteiFormTest::PasswordStates()
{
    QFETCH(QString, ini);
    QFETCH(QString, steps);
    QFETCH(bool, ticked);
    QFETCH(QString, text);
    QFETCH(bool, registerEnabled);
    QFETCH(bool, okEnabled);
    Dialog d;
    // For the "none" rows no settings file exists at all.
    if (!ini.isEmpty())
        d.WriteUserFile("Settei.ini", ini.toStdString());
    TMRNSetteiForm& form = d.Open();
    // SkipEmptyParts turns the empty steps string into no steps.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        // Both words mean one click; the word only records what the click is meant to do.
        if (step == "tick" || step == "untick")
            d.Click(form.CheckBoxPassWord);
        else if (step == "clear")
            form.EditPassWord->clear();
        else if (step == "bs")
            QTest::keyClick(form.EditPassWord, Qt::Key_Backspace);
        else if (step == "register")
            d.Click(form.BtnPassWord);
        else if (step.startsWith("type:"))
            QTest::keyClicks(form.EditPassWord, step.mid(5).replace('_', ' '));
        else if (step.startsWith("set:"))
            form.EditPassWord->setText(step.mid(4));
    }
    QCOMPARE(form.CheckBoxPassWord->isChecked(), ticked);
    // The edit, its label and the register button all follow the tick box.
    QCOMPARE(Shown(form.EditPassWord), ticked);
    QCOMPARE(Shown(form.LblPassWord), ticked);
    QCOMPARE(Shown(form.BtnPassWord), ticked);
    if (ticked)
        QCOMPARE(form.EditPassWord->text(), text);
    QCOMPARE(form.BtnPassWord->isEnabled(), registerEnabled);
    QCOMPARE(form.BtnOK->isEnabled(), okEnabled);
    QCOMPARE(form.EditPassWord->echoMode(), QLineEdit::Password);
    // The style hint shows that masked characters are drawn as '*'.
    QCOMPARE(form.EditPassWord->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), int('*'));
}

void SetteiFormTest::RegistrationIsWrittenAtOnceAndSurvivesCancel()
{
    Dialog d;
    // An older way of storing the password: ChrCount 2 with numbered keys.
    d.WriteUserFile("Settei.ini", "[PassWord]\nUse=0\nChrCount=2\n0=597\n1=598\n");
    TMRNSetteiForm& form = d.Open();
    d.Click(form.CheckBoxPassWord);
    form.EditPassWord->clear();
    QTest::keyClicks(form.EditPassWord, "Snail9");
    d.Click(form.BtnPassWord);
    // Registering writes the file at once, without OK.
    const std::string registered = d.ReadUserFile("Settei.ini");
    QVERIFY2(registered.find("ChrCount=6\n") != std::string::npos, registered.c_str());
    QVERIFY(registered.find("Hash=") != std::string::npos);
    // Registering replaces the numbered keys with the Hash form and sets ChrCount to the new
    // length, 6.
    QVERIFY(registered.find("0=597") == std::string::npos); // the earlier form is gone
    QCOMPARE(form.EditPassWord->text(), QString("******"));
    QVERIFY(!form.BtnPassWord->isEnabled());
    d.Click(form.BtnCancel);
    // Cancel leaves the registration in place, and the tick itself is not saved, so Use stays 0.
    QCOMPARE(d.ReadUserFile("Settei.ini"), registered);
    QVERIFY(registered.find("Use=0\n") != std::string::npos);
}

void SetteiFormTest::FailedRegistrationKeepsTheTypedPassword()
{
    Dialog d;
    d.WriteUserFile("Settei.ini", "[Speed]\nValue=3\n");
    TMRNSetteiForm& form = d.Open();
    d.Click(form.CheckBoxPassWord);
    QTest::keyClicks(form.EditPassWord, "abc");
    {
        // Inside this block the registration's write fails.
        mironea::test::FileSizeLimit limit(4);
        d.Click(form.BtnPassWord);
    }
    QCOMPARE(d.services.messages.size(), 1);
    // After the failure, the typed text stays in the edit and can be registered again; OK stays
    // disabled and the file is left unchanged.
    QCOMPARE(form.EditPassWord->text(), QString("abc"));
    QVERIFY(form.BtnPassWord->isEnabled());
    QVERIFY(!form.BtnOK->isEnabled());
    QCOMPARE(d.ReadUserFile("Settei.ini"), std::string("[Speed]\nValue=3\n"));
}

void SetteiFormTest::AddedWordsFile()
{
    const QString shortMessage = "「追加する言葉.txt」を開けませんでした。";
    {
        // With no seed file beside the program, nothing can be opened, but the user folder is
        // still created.
        Dialog d; // no user folder, no seed: the short message, and the folder is made
        fs::remove_all(d.scratch / "Documents");
        d.Click(d.Open().BtnAddWord);
        QCOMPARE(d.services.messages, QStringList{shortMessage});
        QVERIFY(fs::is_directory(d.user));
        QVERIFY(d.services.opened.empty());
    }
    {
        Dialog d; // the seed is copied, then opened
        // The seed file in the program folder is copied into the user folder, and the copy is what
        // gets opened.
        d.scratch.Write("program/追加する言葉.txt", "seed");
        d.Click(d.Open().BtnAddWord);
        QCOMPARE(d.ReadUserFile("追加する言葉.txt"), std::string("seed"));
        QCOMPARE(d.services.opened, std::vector<std::string>{(d.user / "追加する言葉.txt").string()});
        QVERIFY(d.services.messages.isEmpty());
    }
    {
        Dialog d; // the user's own file wins over the seed; xdg-open cannot start: the long message
        d.scratch.Write("program/追加する言葉.txt", "seed");
        d.WriteUserFile("追加する言葉.txt", "mine");
        // The fake then reports that opening could not start, which gives the longer message
        // beginning with the short one.
        d.services.openStarts = false;
        d.Click(d.Open().BtnAddWord);
        // An existing user file is never overwritten by the seed.
        QCOMPARE(d.ReadUserFile("追加する言葉.txt"), std::string("mine"));
        QCOMPARE(d.services.messages.size(), 1);
        QVERIFY(d.services.messages[0].startsWith(shortMessage + "\rマイドキュメントフォルダ"));
    }
}

void SetteiFormTest::HelpAndLink()
{
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    d.Click(form.BtnHelp);
    // With no ReadMe.txt in program/MironeaData, a message is shown and nothing is opened.
    QCOMPARE(d.services.messages, QStringList{"「ReadMe.txt」を開けませんでした。"});
    QVERIFY(d.services.opened.empty());
    d.scratch.Write("program/MironeaData/ReadMe.txt", "help");
    d.Click(form.BtnHelp);
    QCOMPARE(d.services.opened.back(), (d.program / "MironeaData/ReadMe.txt").string());

    QCOMPARE(form.LblURL->text(), QString(ProjectAddress));
    QCOMPARE(form.LblURL->cursor().shape(), Qt::PointingHandCursor);
    // An enter event at a point inside the label; hovering turns its text olive, and leaving
    // restores the green.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(form.LblURL, &enter);
    QCOMPARE(form.LblURL->palette().color(QPalette::WindowText), QColor(128, 128, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.LblURL, &leave);
    QCOMPARE(form.LblURL->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // A click inside the label text opens ProjectAddress; if opening fails, a message says so.
    QTest::mouseClick(form.LblURL, Qt::LeftButton, {}, QPoint(20, 7));
    QCOMPARE(d.services.opened.back(), std::string(ProjectAddress));
    d.services.openStarts = false;
    QTest::mouseClick(form.LblURL, Qt::LeftButton, {}, QPoint(20, 7));
    QCOMPARE(d.services.messages.back(), QString("作者サイトへの接続に失敗しました。"));
}

void SetteiFormTest::KeyboardNeverPressesOkByItself()
{
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    // The form is made the active window so that keyboard focus and key events reach it.
    QApplication::setActiveWindow(&form);
    // The tab order: speed, words, preference, font, music, help, pickup order, password, OK, Cancel;
    // a radio group is one stop, on its selected item.
    const QList<QWidget*> expected{form.TrackBarSpeed, form.BtnAddWord, form.CheckBoxYusen, form.BtnFont,
        form.BGMItems->checkedButton(), form.BtnHelp, form.KaitoModeItems->checkedButton(), form.CheckBoxPassWord,
        form.BtnOK, form.BtnCancel};
    form.TrackBarSpeed->setFocus();
    // Starts from index 1 because focus was put on the slider by hand; each Tab must land on the
    // next widget in the list.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    for (QWidget* focus : {static_cast<QWidget*>(form.TrackBarSpeed), static_cast<QWidget*>(form.CheckBoxYusen)}) {
        // Return and Enter on the slider and the tick box must not trigger OK, and the settings
        // file staying absent shows that nothing was saved.
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
    }
    QVERIFY(form.isVisible());
    QVERIFY(!fs::exists(d.user / "Settei.ini"));
    d.Click(form.CheckBoxPassWord);
    QTest::keyClicks(form.EditPassWord, "abc");
    // Registering writes the file and enables OK, so Return in the edit now has an OK it could
    // press.
    d.Click(form.BtnPassWord);
    QVERIFY(form.BtnOK->isEnabled());
    QTest::keyClick(form.EditPassWord, Qt::Key_Return);
    QVERIFY(form.isVisible());
    // OK always writes Use= (see DefaultIni) but the registration alone does not, so finding no
    // Use= proves that OK was never pressed.
    QVERIFY(d.ReadUserFile("Settei.ini").find("Use=") == std::string::npos);
    // QDialog presses an autoDefault or default button on Enter, so every push button must have
    // both turned off.
    for (QPushButton* button : form.findChildren<QPushButton*>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->text()));

    // Within a radio group the arrows move the selection.
    form.KaitoModeItems->checkedButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    // KaitoMode starts on id 2, and Up moves the selection to 1.
    QCOMPARE(form.KaitoModeItems->checkedId(), 1);
}

void SetteiFormTest::MessageBoxIsPlainWithOneButton()
{
    QString shown;
    int buttons = 0;
    // Runs once ShowPlainMessage's modal loop has started; it records the box's text, button count
    // and icon, then clicks the box's button to close it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        buttons = static_cast<int>(box->buttons().size());
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        box->buttons().first()->click();
    });
    ShowPlainMessage(nullptr, "一行目\r二行目");
    // The "\r" in the message becomes "\n" in the box's text.
    QCOMPARE(shown, QString("一行目\n二行目"));
    QCOMPARE(buttons, 1);
}

void SetteiFormTest::FontPickerOffersJapaneseFacesOnly()
{
    const QStringList families = JapaneseFamilies();
    QVERIFY(!families.isEmpty());
    for (const QString& family : families) {
        // Every family offered is one that IsInstalledFace reports as installed, and none of them
        // starts with "DejaVu".
        QVERIFY2(mironea::gfx::IsInstalledFace(family.toStdString()), qPrintable(family));
        QVERIFY2(!family.startsWith("DejaVu"), qPrintable(family));
    }
    // The first time it starts on the Japanese stand-in for "Tahoma".
    QTimer::singleShot(0, [] {
        // Presses OK without changing anything, so the picker returns the face it started on.
        for (QAbstractButton* button : QApplication::activeModalWidget()->findChild<QDialogButtonBox*>()->buttons())
            if (button->text() == "OK")
                button->click();
    });
    auto chosen = PickJapaneseFont(nullptr, ChosenFont{"Tahoma", 0});
    QVERIFY(chosen);
    QCOMPARE(chosen->FaceName, std::string("IPAPGothic"));
    // The picker returns style 0.
    QCOMPARE(chosen->Style, std::uint8_t(0));
}

QTEST_MAIN(SetteiFormTest)
#include "SetteiFormTest.moc"
