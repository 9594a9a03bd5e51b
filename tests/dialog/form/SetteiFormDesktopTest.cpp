// What the dialog hands to the desktop: the added-words file, the help text, the link, plain messages.
#include "DialogFixture.h"

#include "dialog/ProjectAddress.h"
#include "dialog/QtDialogServices.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <fstream>

using namespace mironea::settings;
using namespace mironea::settings::test;

class SetteiFormDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void AddedWordsFile();
    void HelpAndLink();
    void FailedXdgOpenIsSaidWhileTheDialogGoesOn_data();
    void FailedXdgOpenIsSaidWhileTheDialogGoesOn();
    void MessageBoxIsPlainWithOneButton();
};

void SetteiFormDesktopTest::AddedWordsFile()
{
    // The message when the added-words file cannot be made available.
    const QString shortMessage = "「追加する言葉.txt」を開けませんでした。";
    {
        // With Documents removed there is neither a user folder nor a seed. The click still makes
        // the folder, says the short message and opens nothing.
        Dialog d; // no user folder, no seed: the short message, and the folder is made
        fs::remove_all(d.scratch / "Documents");
        d.Click(d.Open().BtnAddWord);
        QCOMPARE(d.services.messages, QStringList{shortMessage});
        QVERIFY(fs::is_directory(d.user));
        QVERIFY(d.services.opened.empty());
    }
    {
        // The seed in the program folder is copied into the user folder, and the copy is what gets
        // opened.
        Dialog d; // the seed is copied, then opened
        d.scratch.Write("program/追加する言葉.txt", "seed");
        d.Click(d.Open().BtnAddWord);
        QCOMPARE(d.ReadUserFile("追加する言葉.txt"), std::string("seed"));
        QCOMPARE(d.services.opened, std::vector<std::string>{(d.user / "追加する言葉.txt").string()});
        QVERIFY(d.services.messages.isEmpty());
    }
    {
        // An existing user file is not overwritten by the seed. When opening fails, the message
        // grows by two more lines joined with \r.
        Dialog d; // the user's own file wins over the seed; xdg-open fails: the long message
        d.scratch.Write("program/追加する言葉.txt", "seed");
        d.WriteUserFile("追加する言葉.txt", "mine");
        d.services.opens = false;
        d.Click(d.Open().BtnAddWord);
        QCOMPARE(d.ReadUserFile("追加する言葉.txt"), std::string("mine"));
        QCOMPARE(d.services.messages.size(), 1);
        QCOMPARE(d.services.messages[0], shortMessage + "\rドキュメントフォルダーの「Kuorte」-「MironeaData」フォルダー内の\r"
                                                         "「追加する言葉.txt」を開いてください。");
    }
}

// Without ReadMe.txt the help button only says so. Once the file exists it is opened from the
// program's MironeaData folder.
void SetteiFormDesktopTest::HelpAndLink()
{
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    d.Click(form.BtnHelp);
    QCOMPARE(d.services.messages, QStringList{"「ReadMe.txt」を開けませんでした。"});
    QVERIFY(d.services.opened.empty());
    d.scratch.Write("program/MironeaData/ReadMe.txt", "help");
    d.Click(form.BtnHelp);
    QCOMPARE(d.services.opened.back(), (d.program / "MironeaData/ReadMe.txt").string());

    QCOMPARE(form.LblURL->text(), QString(ProjectAddress));
    QCOMPARE(form.LblURL->cursor().shape(), Qt::PointingHandCursor);
    // Entering the label turns its text olive (128,128,0), and leaving turns it back to green
    // (0,128,0).
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(form.LblURL, &enter);
    QCOMPARE(form.LblURL->palette().color(QPalette::WindowText), QColor(128, 128, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.LblURL, &leave);
    QCOMPARE(form.LblURL->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QTest::mouseClick(form.LblURL, Qt::LeftButton, {}, QPoint(20, 7));
    QCOMPARE(d.services.opened.back(), std::string(ProjectAddress));
    // With opens false the fake calls the failure callback at once, so the link's own message
    // follows.
    d.services.opens = false;
    QTest::mouseClick(form.LblURL, Qt::LeftButton, {}, QPoint(20, 7));
    QCOMPARE(d.services.messages.back(), QString("作者サイトへの接続に失敗しました。"));
}

void SetteiFormDesktopTest::FailedXdgOpenIsSaidWhileTheDialogGoesOn_data()
{
    // The control column is an index into the controls array in the test below.
    QTest::addColumn<int>("control"); // BtnHelp, BtnAddWord, LblURL
    QTest::addColumn<QString>("message");
    QTest::newRow("help") << 0 << "「ReadMe.txt」を開けませんでした。";
    QTest::newRow("added words") << 1
                                 << "「追加する言葉.txt」を開けませんでした。\rドキュメントフォルダーの「Kuorte」-"
                                    "「MironeaData」フォルダー内の\r「追加する言葉.txt」を開いてください。";
    QTest::newRow("link") << 2 << "作者サイトへの接続に失敗しました。";
}

// A stand-in xdg-open on the PATH that cannot open the file (status 4) once the test lets it end:
// until then the dialog must go on handling events, and only then say so.
void SetteiFormDesktopTest::FailedXdgOpenIsSaidWhileTheDialogGoesOn()
{
    QFETCH(int, control);
    QFETCH(QString, message);
    Dialog d;
    d.scratch.Write("program/MironeaData/ReadMe.txt", "help");
    d.scratch.Write("program/追加する言葉.txt", "seed");
    const fs::path release = d.scratch / "release";
    fs::create_directory(d.scratch / "bin");
    // The script polls for the release file every 0.1 s, up to 600 times (about 60 s), and then
    // exits with status 4 either way.
    const fs::path fake = d.scratch.Write("bin/xdg-open",
        "#!/bin/sh\n"
        "i=0; while [ ! -e '" + release.string() + "' ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
        "exit 4\n");
    // owner_all includes the execute bit the script needs to run.
    fs::permissions(fake, fs::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    // Prepended, so this script is found before any real xdg-open. PATH is put back at the end of
    // the test.
    qputenv("PATH", QByteArray((d.scratch / "bin").c_str()) + ":" + path);
    // Makes the fake pass the request on to OpenWithDesktopLater, which runs the script.
    d.services.realDesktop = true;

    TMRNSetteiForm& form = d.Open();
    QWidget* const controls[] = {form.BtnHelp, form.BtnAddWord, form.LblURL};
    QTest::mouseClick(controls[control], Qt::LeftButton, {}, QPoint(20, 7));
    QCOMPARE(d.services.opened.size(), size_t(1));
    // Had the click waited for xdg-open, the message would be there already.
    QVERIFY(d.services.messages.isEmpty());
    // The script is still waiting, because nothing has made the release file yet.
    QVERIFY(!fs::exists(release));

    // Making the release file lets the script exit. QTRY_COMPARE_WITH_TIMEOUT keeps the event loop
    // running for up to 30 s until the message arrives.
    std::ofstream(release) << "";
    QTRY_COMPARE_WITH_TIMEOUT(d.services.messages, QStringList{message}, 30000);
    qputenv("PATH", path);
}

void SetteiFormDesktopTest::MessageBoxIsPlainWithOneButton()
{
    QString shown;
    int buttons = 0;
    // ShowPlainMessage blocks in the box's modal loop, and this zero-delay timer fires inside that
    // loop, while the box is active.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        buttons = static_cast<int>(box->buttons().size());
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        // Clicking the only button closes the box so ShowPlainMessage returns.
        box->buttons().first()->click();
    });
    ShowPlainMessage(nullptr, "一行目\r二行目");
    // A \r in the text is shown as a line break.
    QCOMPARE(shown, QString("一行目\n二行目"));
    QCOMPARE(buttons, 1);
}

QTEST_MAIN(SetteiFormDesktopTest)
#include "SetteiFormDesktopTest.moc"
