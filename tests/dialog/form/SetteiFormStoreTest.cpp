// Loading the stored settings into the controls, and what OK, Cancel and a failed save leave in the files.
#include "DialogFixture.h"

#include "tests/support/FileSizeLimit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <fstream>

using namespace mironea::settings;
using namespace mironea::settings::test;

class SetteiFormStoreTest : public QObject {
    Q_OBJECT

private slots:
    void WithoutSettingsFileShowsDefaultsAndOkWritesTheDefaultFiles();
    void LoadingClampsAndDropsWhatIsGone_data();
    void LoadingClampsAndDropsWhatIsGone();
    void CancelLeavesBothFilesByteForByte();
    void SavingFailureKeepsTheDialogOpen();
};

void SetteiFormStoreTest::WithoutSettingsFileShowsDefaultsAndOkWritesTheDefaultFiles()
{
    Dialog d;
    // Removes the scratch Documents folder, and no Settei.ini is written either, so the form must
    // show its defaults.
    fs::remove_all(d.scratch / "Documents");
    TMRNSetteiForm& form = d.Open();
    QCOMPARE(form.windowTitle(), QString("Mironeaの設定"));
    QCOMPARE(form.size(), QSize(481, 404 + 64)); // the line of the lock notice, and the row for starting by itself
    QCOMPARE(form.TrackBarSpeed->value(), 3);
    QCOMPARE(form.KaitoModeItems->checkedButton()->text(), QString("両方"));
    QVERIFY(!form.CheckBoxYusen->isChecked());
    QCOMPARE(form.LblFontName->text(), QString("設定書体:ＭＳ 明朝（IPA明朝で表示）")); // stored as "ＭＳ 明朝"
    QCOMPARE(form.BGMItems->checkedButton()->text(), QString("使わない"));
    QVERIFY(!form.CheckBoxPassWord->isChecked());
    QVERIFY(!Shown(form.EditPassWord) && !Shown(form.BtnMusicName) && !Shown(form.BtnMusicFolda));

    d.Click(form.BtnOK);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // OK on untouched defaults writes exactly DefaultIni and a one-byte Font.dat.
    QCOMPARE(d.ReadUserFile("Settei.ini"), DefaultIni);
    QCOMPARE(d.ReadUserFile("Font.dat"), std::string("\x01"));
}

// In each ini and in storedAfterOk, @ becomes the scratch path, where the file 雨.MP3 is created.
void SetteiFormStoreTest::LoadingClampsAndDropsWhatIsGone_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("kaitoMode");
    QTest::addColumn<int>("bgm");
    QTest::addColumn<QString>("musicLabel");
    QTest::addColumn<QString>("storedAfterOk"); // the BGM lines OK then writes, split by "|"

    // Speed 1 rises to 2 and 9 falls to 5. The KaitoMode value -5 leaves no item checked (-1),
    // while 7 becomes 2. The BGM mode -3 leaves none checked, and OK then writes Mode=-1, while 8
    // falls back to 0.
    QTest::newRow("below the ranges") << "[Speed]\nValue=1\n[KaitoMode]\nvalue=-5\n[BGM]\nMode=-3\n"
                                      << 2 << -1 << -1 << ""
                                      << "Mode=-1|MusicName=|MusicFolda=";
    QTest::newRow("above the ranges, lower-case key") << "[Speed]\nValue=9\n[KaitoMode]\nvalue=7\n[BGM]\nMode=8\n"
                                                      << 5 << 2 << 0 << ""
                                                      << "Mode=0|MusicName=|MusicFolda=";
    // A stored file that no longer exists drops BGM back to item 0, and OK clears MusicName.
    QTest::newRow("mode 1 whose file is gone") << "[BGM]\nMode=1\nMusicName=/nowhere/rain.mp3\n"
                                               << 3 << 2 << 0 << ""
                                               << "Mode=0|MusicName=|MusicFolda=";
    QTest::newRow("mode 1 with its file") << "[BGM]\nMode=1\nMusicName=@/雨.MP3\n"
                                          << 3 << 2 << 1 << "雨.MP3"
                                          << "Mode=1|MusicName=@/雨.MP3|MusicFolda=";
    // A stored folder checks item 2 and shows its shortened path in LblMusicFolda.
    QTest::newRow("mode 2 with its folder") << "[BGM]\nMode=2\nMusicFolda=@\n"
                                            << 3 << 2 << 2 << ""
                                            << "Mode=2|MusicName=|MusicFolda=@";
}

void SetteiFormStoreTest::LoadingClampsAndDropsWhatIsGone()
{
    QFETCH(QString, ini);
    QFETCH(int, speed);
    QFETCH(int, kaitoMode);
    QFETCH(int, bgm);
    QFETCH(QString, musicLabel);
    QFETCH(QString, storedAfterOk);
    Dialog d;
    const QString here = QString::fromStdString(d.scratch.Path().string());
    std::ofstream(d.scratch / "雨.MP3") << "x";
    // replace changes ini in place, so the written text holds the real path.
    d.WriteUserFile("Settei.ini", ini.replace("@", here).toStdString());
    TMRNSetteiForm& form = d.Open();
    QCOMPARE(form.TrackBarSpeed->value(), speed);
    QCOMPARE(form.KaitoModeItems->checkedId(), kaitoMode);
    QCOMPARE(form.BGMItems->checkedId(), bgm);
    QCOMPARE(form.LblMusicName->text(), musicLabel);
    QCOMPARE(Shown(form.BtnMusicName), bgm == 1);
    QCOMPARE(Shown(form.BtnMusicFolda), bgm == 2);
    QCOMPARE(d.services.fileDialogs + d.services.folderDialogs, 0); // loading never asks
    if (bgm == 2)
        QCOMPARE(form.LblMusicFolda->text(), TMRNSetteiForm::ShortFoldaText(here));
    d.Click(form.BtnOK);
    // A leading newline lets the first line match the same "\n" + line + "\n" pattern as the
    // others, so each key is matched only as a whole line.
    const std::string written = "\n" + d.ReadUserFile("Settei.ini");
    for (const QString& line : storedAfterOk.replace("@", here).split('|'))
        QVERIFY2(written.find("\n" + line.toStdString() + "\n") != std::string::npos, qPrintable(line));
}

// CRLF endings and a comment line in Settei.ini, and Font.dat as well, must survive Cancel
// unchanged after the music file, the font and the speed have all been changed.
void SetteiFormStoreTest::CancelLeavesBothFilesByteForByte()
{
    Dialog d;
    const std::string ini = "[Speed]\r\nValue=4\r\n[Font]\r\nName=IPAGothic\r\n; kept as written\r\n";
    d.WriteUserFile("Settei.ini", ini);
    d.WriteUserFile("Font.dat", "\x02");
    const fs::path song = d.scratch.Write("a.mp3", "x");
    d.services.musicFile = QString::fromStdString(song.string());
    d.services.font = ChosenFont{"IPAPMincho", 1};
    TMRNSetteiForm& form = d.Open();
    d.Select(form.BGMItems, 1);
    d.Click(form.BtnFont);
    form.TrackBarSpeed->setValue(2);
    d.Click(form.BtnCancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(d.ReadUserFile("Settei.ini"), ini);
    QCOMPARE(d.ReadUserFile("Font.dat"), std::string("\x02"));
}

// The first OK fails under FileSizeLimit(4). It gives one message starting with the save-failure
// sentence and \r, the dialog stays open and the file is unchanged. After the limit's block ends,
// the same OK saves Value=5 and closes the dialog.
void SetteiFormStoreTest::SavingFailureKeepsTheDialogOpen()
{
    Dialog d;
    const std::string ini = "[Speed]\nValue=4\n";
    d.WriteUserFile("Settei.ini", ini);
    TMRNSetteiForm& form = d.Open();
    form.TrackBarSpeed->setValue(5);
    {
        mironea::test::FileSizeLimit limit(4);
        d.Click(form.BtnOK);
    }
    QCOMPARE(d.services.messages.size(), 1);
    QVERIFY(d.services.messages[0].startsWith("設定を保存できませんでした。\r"));
    QVERIFY(form.isVisible());
    QCOMPARE(d.ReadUserFile("Settei.ini"), ini);
    d.Click(form.BtnOK); // once the disk takes it, the same OK saves
    QVERIFY(!form.isVisible());
    QVERIFY(d.ReadUserFile("Settei.ini").find("Value=5") != std::string::npos);
}

QTEST_MAIN(SetteiFormStoreTest)
#include "SetteiFormStoreTest.moc"
